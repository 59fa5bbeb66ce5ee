#pragma once

#include "platform/geometry/Path.h"

#include <string_view>

// Outlines to fill and stroke. Art is drawn for a screen 1080 units high.

namespace studio {

using platform::Matrix;
using platform::Path;
using platform::pi;
using platform::Point;
using platform::Rect;
using platform::toRadians;

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY);
Path box(const Rect& rect, double cornerRadius = 0);
Path polygon(const std::vector<Point>& corners, double cornerRadius = 0);
/// With a corner at the top.
Path regularPolygon(Point centre, double radius, int sides, double cornerRadius = 0);
Path star(Point centre, double radius, double innerRadius, int points = 5, double cornerRadius = 0);
Path heart(Point centre, double width);
Path polyline(const std::vector<Point>& points);
/// Degrees run clockwise from three o'clock.
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
/// A smooth line through the points, open or closed.
Path curve(const std::vector<Point>& points);
Path blob(const std::vector<Point>& points);
/// From SVG path data, such as "M0 0 h40 q20 20 0 40 z".
Path svg(std::string_view pathData);

Path unite(const Path& a, const Path& b);
Path intersect(const Path& a, const Path& b);
Path subtract(const Path& a, const Path& b);
/// The region that a round pen of this width covers along the line.
Path thicken(const Path& line, double width);
/// The region pushed outwards by `margin`, or inwards by a negative one.
Path grow(const Path& region, double margin);

double lengthOf(const Path& line);
/// The point at a fraction, 0 to 1, of the line's length.
Point pointAlong(const Path& line, double fraction);
/// `radius` away from `centre`, clockwise from three o'clock.
Point polar(Point centre, double radius, double degrees);

} // namespace studio
