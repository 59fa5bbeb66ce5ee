#pragma once

#include "platform/core/Time.h"

#include <functional>

namespace platform {

/// How a sound is to be played: `{.times = Playback::forever, .volume = 0.5}`.
struct Playback {
    static constexpr int forever = -1;

    /// Where the first pass starts; later ones start at the beginning.
    Duration start{0};
    /// Passes, without a gap between them. 0 plays once.
    int times = 1;
    /// From 0 to 1.
    double volume = 1;
    /// Runs after the last pass, and never for a sound that was stopped or could not be played.
    std::function<void()> onEnd;
};

} // namespace platform
