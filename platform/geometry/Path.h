#pragma once

#include "platform/geometry/Geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

/// An outline made of lines and cubic curves, in one or more contours.
class Path {
public:
    /// Move and Line take one point, Cubic three, Close none.
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };
    enum class FillRule : std::uint8_t { NonZero, EvenOdd };

    static Path rectangle(const Rect& box);
    static Path roundedRectangle(const Rect& box, double radius);
    static Path ellipse(const Rect& box);
    static Path circle(Point centre, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point control1, Point control2, Point end);
    Path& close();
    Path& append(const Path& other);
    Path& setFillRule(FillRule rule);
    void reserve(std::size_t verbs, std::size_t points);

    bool isEmpty() const { return m_points.empty(); }
    const std::vector<Verb>& verbs() const { return m_verbs; }
    const std::vector<Point>& points() const { return m_points; }
    FillRule fillRule() const { return m_fillRule; }

    Path transformed(const Matrix& matrix) const;
    /// The tight box around the curves.
    Rect bounds() const;
    /// Each contour as a polyline; a closed one ends on its first point.
    std::vector<std::vector<Point>> flattened() const;
    /// Whether filling the path covers the point.
    bool contains(Point point) const;
    /// Whether the outline passes within `reach` of the point.
    bool passesNear(Point point, double reach) const;

    bool operator==(const Path&) const = default;

private:
    std::vector<Verb> m_verbs;
    std::vector<Point> m_points;
    FillRule m_fillRule = FillRule::NonZero;
};

} // namespace platform
