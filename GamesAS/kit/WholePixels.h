#pragma once

#include <cmath>

namespace pipkinvale {

/// A distance travelled a step at a time in whole pixels of the screen, the rest carried over to the next step. Art
/// that scrolls by a fraction of a pixel a frame comes to a new place within a pixel on each frame, and each such
/// look is painted afresh before it can be kept; going by whole pixels, it keeps one look, at the same pace.
///
///     clip->setX(clip->x() - m_travel.step(speed));
class WholePixels {
public:
    /// Of `distance` and what was carried, the whole pixels to go now.
    double step(double distance)
    {
        m_rest += distance;
        const double whole = std::trunc(m_rest);
        m_rest -= whole;
        return whole;
    }

private:
    double m_rest = 0;
};

} // namespace pipkinvale
