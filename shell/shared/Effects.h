#pragma once

#include "shell/shared/Prelude.h"

// Small effects that end by themselves, or with their scope.

namespace pipkinvale {

struct ShakeTween {
    /// Says no: three times to the right and to the left in 0.6 s, ending where it began.
    static void setUp(Scope& owner, const NodePtr& target, Action done = {});
};

struct Toast {
    /// Slides a message in at the top, halfway between `x1` and `x2`, and fades it out.
    static void showToast(Scope& owner, const std::string& text, double x1, double x2, Duration delay);
};

struct CamFlash {
    /// Whitens the whole screen, and fades over 20 frames.
    static void show(Scope& owner);
};

} // namespace pipkinvale
