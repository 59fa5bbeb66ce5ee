#pragma once

#include "studio/coloring/pages/Sketch.h"

namespace studio::coloring::surprise {

/// A monster in line art. It stands on its origin, about 380 wide, and the top of its head is at `headTop`.
struct Grubbling {
    enum class Build { Egg, Round, Square, Pear, Fluffy };
    enum class Crest { None, Horns, Ears, Feelers, Spikes };

    static constexpr double headTop = -440;

    Build build = Build::Egg;
    Crest crest = Crest::Horns;
    /// One to three.
    int eyes = 2;
    Point leftHand{-250, -140};
    Point rightHand{250, -140};

    pages::Sketch sketch() const;
};

} // namespace studio::coloring::surprise
