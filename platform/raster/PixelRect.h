#pragma once

#include "platform/geometry/Geometry.h"

#include <algorithm>

namespace platform {

/// A box of whole pixels. `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Coordinates are cut off here, far beyond any screen, so that sums of them cannot overflow.
    static constexpr double farthest = 1 << 24;

    /// Every pixel that the box touches. Empty for a box that is not a number.
    static PixelRect around(const Rect& box)
    {
        if (!std::isfinite(box.right()) || !std::isfinite(box.bottom()))
            return {};
        const auto bounded = [](double value) { return int(std::clamp(value, -farthest, farthest)); };
        return {bounded(std::floor(box.x)), bounded(std::floor(box.y)), bounded(std::ceil(box.right())),
                bounded(std::ceil(box.bottom()))};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    long long area() const { return isEmpty() ? 0 : 1LL * width() * height(); }

    bool intersects(const PixelRect& other) const { return !intersected(other).isEmpty(); }
    bool contains(const PixelRect& other) const { return intersected(other) == other; }
    PixelRect moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

    PixelRect intersected(const PixelRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    PixelRect united(const PixelRect& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace platform
