#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

struct Stepping {
    int step = 1;
    int times = 1;
    /// 0 is the last frame but one.
    int stopAtFrame = 0;
};

/// Steps clips from frame 1 to a stop frame, and calls back.
class AnimController : public Current<AnimController> {
public:
    /// Changes nothing for a clip that is being stepped.
    static void fastForward(Scope& owner, const ClipPtr& clip, Action done = {}, Stepping stepping = {});
    /// Without the callback.
    static void stopClip(const ClipPtr& clip);

private:
    /// By the clip's id.
    std::map<std::uint64_t, Handle> m_anims;
};

} // namespace pipkinvale
