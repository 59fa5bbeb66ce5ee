#pragma once

#include "studio/kit/art/Shapes.h"

// From curves to polygons and back. Both ways go by angle and proportion, so the size of the art makes no difference.

namespace studio {

/// Each contour as a polyline that turns by a few degrees at most where the contour is smooth.
std::vector<std::vector<Point>> finePolylines(const Path& path);

/// A few lines and curves that follow a fine polygon and keep its corners.
Path smoothedRing(const std::vector<Point>& ring);

/// How far, 0 to 180 degrees, a line turns at `at`.
double turnAt(Point before, Point at, Point after);

} // namespace studio
