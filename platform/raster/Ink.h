#pragma once

#include "platform/raster/Pixels.h"

namespace platform {

/// What becomes of the colours of a piece of art.
struct Ink {
    Tint tint;
    /// Art that serves as a mask counts wherever it is, however transparent.
    bool isMask = false;

    Color applied(Color color) const { return isMask ? Color{} : color.mixed(tint.color, tint.amount); }

    /// The ink for what has a tint of its own inside something drawn with this ink.
    Ink around(const Tint& inner) const
    {
        if (isMask || !(inner.amount > 0))
            return *this;
        const float amount = 1 - (1 - tint.amount) * (inner.amount < 1 ? 1 - inner.amount : 0);
        const float outerShare = tint.amount < amount ? tint.amount / amount : 1;
        return {{inner.color.mixed(tint.color, outerShare), amount}};
    }

    bool operator==(const Ink&) const = default;
};

} // namespace platform
