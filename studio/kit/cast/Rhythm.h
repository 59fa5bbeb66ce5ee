#pragma once

#include "studio/kit/cast/Cast.h"

#include <algorithm>

// The timing that acts and dances are written in.

namespace studio::cast {

/// Swings between -1 and 1.
inline double swing(double t, double cycles, double phase = 0)
{
    return std::sin(2 * pi * (t * cycles + phase));
}

/// Rises from 0 to 1 and falls back, like a ball.
inline double beat(double t, double beats)
{
    return std::abs(std::sin(pi * t * beats));
}

/// 0 until `from`, 1 after `to`.
inline double ramp(double t, double from, double to, Ease ease = Ease::SineInOut)
{
    return eased(ease, std::clamp((t - from) / (to - from), 0.0, 1.0));
}

/// Crouches, leaps and lands, `leaps` times over.
inline Stance leaping(Stance stance, double t, int leaps, double height)
{
    constexpr double crouch = 0.3;
    const double moment = std::fmod(t * leaps, 1.0);
    if (moment < crouch) {
        stance.squash = 0.11 * beat(moment / crouch, 1);
        return stance;
    }
    const double flight = (moment - crouch) / (1 - crouch);
    stance.hop = height * 4 * flight * (1 - flight);
    stance.squash = -0.06 * beat(flight, 1);
    stance.leftFoot = stance.rightFoot = 14 * beat(flight, 1);
    return stance;
}

} // namespace studio::cast
