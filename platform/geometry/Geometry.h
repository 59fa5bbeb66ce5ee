#pragma once

#include <cmath>

namespace platform {

inline constexpr double pi = 3.14159265358979323846;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}
constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

/// A position or an offset; y points down.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator-(Point a)
{
    return {-a.x, -a.y};
}
constexpr Point operator*(Point a, double factor)
{
    return {a.x * factor, a.y * factor};
}
constexpr Point operator/(Point a, double divisor)
{
    return {a.x / divisor, a.y / divisor};
}
constexpr Point lerp(Point a, Point b, double t)
{
    return a + (b - a) * t;
}
inline double distance(Point a, Point b)
{
    return (a - b).length();
}
double distanceToSegment(Point point, Point from, Point to);

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright box. One with neither width nor height is null, and adds nothing to a union.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point a, Point b);
    static Rect around(Point centre, double width, double height);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isNull() const { return width <= 0 && height <= 0; }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double margin) const;
    /// The point of the box that is nearest to `point`.
    Point clamp(Point point) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise, then moves.
    static Matrix placing(Point position, double scaleX, double scaleY, double degrees);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the transformed box.
    Rect map(const Rect& box) const;
    bool isInvertible() const { return a * d - b * c != 0; }
    /// A transform that flattens everything has no inverse, and yields one that only moves back.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

/// Applies `inner` first, then `outer`.
Matrix operator*(const Matrix& outer, const Matrix& inner);

} // namespace platform
