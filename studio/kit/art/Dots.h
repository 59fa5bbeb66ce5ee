#pragma once

#include "studio/kit/art/Art.h"

namespace studio {

/// In the picture's coordinates.
struct DottedContour {
    /// Clockwise, from near the top.
    std::vector<Point> dots;
    /// The stretch of the contour from each dot to the next; the last leads back to the first dot.
    std::vector<Path> stretches;
    /// One closed line round the picture, which starts at the first dot.
    Path contour;
};

/// At most `most` dots on the picture's outer contour, no two closer than `spacing`, where they tell its shape best.
DottedContour dotsAlong(const Art& art, int most, double spacing);
/// Dots placed by hand: each moves to the nearest point of the contour. The first place gives dot 1.
DottedContour dotsNear(const Art& art, const std::vector<Point>& places);

} // namespace studio
