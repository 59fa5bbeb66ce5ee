/*
 * Does the arithmetic for segments, upright boxes and affine transforms. Box tests count the edges
 * as inside and treat a null box as meeting nothing. Intersection builds on the overlap test and
 * on clamping, and a matrix carries a box by its centre and extent.
 */
#include "platform/geometry/Geometry.h"

#include <algorithm>

namespace platform {

double distanceToSegment(Point point, Point from, Point to)
{
    const Point along = to - from;
    const Point offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // t is where the point projects onto the segment, held to its ends. From (0, 0) to (10, 0),
    // the point (15, 0) gives 1.5, held to 1, so the distance is 5. A segment of no length takes
    // 0, which avoids dividing by zero.
    const double t = squared == 0 ? 0 : std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0);
    return distance(point, lerp(from, to, t));
}

Rect Rect::between(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::around(Point centre, double width, double height)
{
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

bool Rect::contains(Point point) const
{
    return !isNull() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::intersects(const Rect& other) const
{
    return !isNull() && !other.isNull() && x <= other.right() && other.x <= right() && y <= other.bottom() &&
           other.y <= bottom();
}

Rect Rect::united(const Rect& other) const
{
    // Without this a default box would pull the union out to (0, 0).
    if (isNull() || other.isNull())
        return isNull() ? other : *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const
{
    if (!intersects(other))
        return {};
    // Boxes that only touch give a result without width or height. Spans of 0 to 10 and 5 to 20
    // give 5 to 10.
    return between(clamp(other.topLeft()), clamp({other.right(), other.bottom()}));
}

Rect Rect::grown(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Point Rect::clamp(Point point) const
{
    // The lower edge is applied last, so a box of negative width yields its x, where std::clamp
    // would be undefined.
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees)
{
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::map(const Rect& box) const
{
    // The absolute values add up the reach of both sides whatever the turn: a 10 by 4 box turned
    // by 90 degrees becomes 4 by 10.
    return Rect::around(map(box.centre()), std::abs(a) * box.width + std::abs(c) * box.height,
                        std::abs(b) * box.width + std::abs(d) * box.height);
}

Matrix Matrix::inverted() const
{
    if (!isInvertible())
        return translation({-tx, -ty});
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner)
{
    // The inner offset is a position, so it takes the outer scale, turn and move; the other four
    // terms ignore the outer offset.
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

} // namespace platform
