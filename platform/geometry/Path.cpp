/*
 * Stores an outline as two lists, the verbs and the points they use up, and answers size and hit
 * questions from them. The builders append to both, and turn quadratic curves into cubics on the
 * way in. Readers walk the verbs with a cursor into the points, so the two lists must stay in
 * step. A path with points starts with a Move, which the readers rely on. The hit tests work on
 * the flattened contours.
 */
#include "platform/geometry/Path.h"

#include <algorithm>

namespace platform {
namespace {

/// How far along a quarter circle's tangents its control points lie.
constexpr double arcHandle = 0.5522847498;
// bounds() and flattened() share this count, so both sample the same points of a curve. More steps
// follow large curves more closely, but make each hit test dearer.
constexpr int stepsPerCurve = 12;

// Reads four points from `p`: start, two controls, end. At t = 0 it gives the start, at 1 the end.
Point onCubic(const Point* p, double t)
{
    const double u = 1 - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

// Runs clockwise on screen from the left end of the top edge. Radii above half a side would make
// the edges run backwards; both callers stay within that.
Path roundedBox(const Rect& box, double rx, double ry)
{
    Path path;
    const auto corner = [&path](Point from, Point tip, Point to) {
        // Where the radii use up a whole side, two corners meet and need no line between them.
        if (from != path.points().back())
            path.lineTo(from);
        path.cubicTo(lerp(from, tip, arcHandle), lerp(to, tip, arcHandle), to);
    };
    const double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
    path.moveTo({left + rx, top});
    corner({right - rx, top}, {right, top}, {right, top + ry});
    corner({right, bottom - ry}, {right, bottom}, {right - rx, bottom});
    corner({left + rx, bottom}, {left, bottom}, {left, bottom - ry});
    corner({left, top + ry}, {left, top}, {left + rx, top});
    return path.close();
}

} // namespace

Path Path::rectangle(const Rect& box)
{
    Path path;
    path.moveTo(box.topLeft()).lineTo({box.right(), box.y}).lineTo({box.right(), box.bottom()});
    return path.lineTo({box.x, box.bottom()}).close();
}

Path Path::roundedRectangle(const Rect& box, double radius)
{
    // A radius of 30 on a 100 by 20 box is held to 10, half the shorter side.
    radius = std::min({radius, box.width / 2, box.height / 2});
    return roundedBox(box, radius, radius);
}

Path Path::ellipse(const Rect& box)
{
    return roundedBox(box, box.width / 2, box.height / 2);
}

Path Path::circle(Point centre, double radius)
{
    return ellipse(Rect::around(centre, 2 * radius, 2 * radius));
}

Path& Path::moveTo(Point point)
{
    m_verbs.push_back(Verb::Move);
    m_points.push_back(point);
    return *this;
}

Path& Path::lineTo(Point point)
{
    // A line needs a start, so on an empty path the point becomes that start and no line is added.
    if (isEmpty())
        return moveTo(point);
    m_verbs.push_back(Verb::Line);
    m_points.push_back(point);
    return *this;
}

Path& Path::quadTo(Point control, Point end)
{
    // On an empty path this is the origin, where cubicTo() will also begin.
    const Point start = isEmpty() ? Point{} : m_points.back();
    // The same curve as a cubic: each control lies two thirds of the way from its end to the
    // quadratic one. On one axis, start 0, control 3 and end 6 give controls at 2 and 4.
    return cubicTo(lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end);
}

Path& Path::cubicTo(Point control1, Point control2, Point end)
{
    // Readers take a curve's start from the point stored before it, so there has to be one.
    if (isEmpty())
        moveTo({});
    m_verbs.push_back(Verb::Cubic);
    m_points.insert(m_points.end(), {control1, control2, end});
    return *this;
}

Path& Path::close()
{
    if (!isEmpty())
        m_verbs.push_back(Verb::Close);
    return *this;
}

Path& Path::append(const Path& other)
{
    // A non-empty `other` brings its own Move, so its contours stay apart from these. The fill
    // rule of this path stays.
    m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    return *this;
}

Path& Path::setFillRule(FillRule rule)
{
    m_fillRule = rule;
    return *this;
}

void Path::reserve(std::size_t verbs, std::size_t points)
{
    m_verbs.reserve(verbs);
    m_points.reserve(points);
}

Path Path::transformed(const Matrix& matrix) const
{
    // The copy keeps verbs and fill rule. Mapping the control points is enough, as an affine
    // transform of them moves the whole curve alike.
    Path result = *this;
    for (Point& point : result.m_points)
        point = matrix.map(point);
    return result;
}

Rect Path::bounds() const
{
    if (isEmpty())
        return {};
    // Starting from a real point keeps the origin out of the box.
    Point low = m_points.front(), high = low;
    const auto include = [&](Point p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    const Point* next = m_points.data();
    for (Verb verb : m_verbs) {
        // Control points can lie well outside the curve, so points on it are measured instead. The
        // start, at next - 1, has been included already, hence steps from 1.
        if (verb == Verb::Cubic) {
            for (int step = 1; step <= stepsPerCurve; ++step)
                include(onCubic(next - 1, double(step) / stepsPerCurve));
            next += 3;
        } else if (verb != Verb::Close) {
            include(*next++);
        }
    }
    return Rect::between(low, high);
}

std::vector<std::vector<Point>> Path::flattened() const
{
    std::vector<std::vector<Point>> contours;
    const Point* next = m_points.data();
    for (Verb verb : m_verbs) {
        switch (verb) {
        case Verb::Move:
            // The other cases extend the newest contour, which exists because a Move comes first.
            contours.push_back({*next++});
            break;
        case Verb::Line:
            contours.back().push_back(*next++);
            break;
        case Verb::Cubic:
            for (int step = 1; step <= stepsPerCurve; ++step)
                contours.back().push_back(onCubic(next - 1, double(step) / stepsPerCurve));
            next += 3;
            break;
        case Verb::Close:
            contours.back().push_back(Point{contours.back().front()});
            break;
        }
    }
    return contours;
}

bool Path::contains(Point point) const
{
    int winding = 0;
    for (const auto& contour : flattened()) {
        // Starting from the last point adds the edge back to the first, so an open contour is
        // filled as if closed.
        Point from = contour.back();
        for (Point to : contour) {
            // Only one end of an edge counts as on the row, so a ray through a corner between two
            // descending edges meets one crossing, not two. A level edge never crosses, which also
            // keeps the division below from dividing by zero.
            const bool crossesRow = (from.y <= point.y) != (to.y <= point.y);
            if (crossesRow && from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x) > point.x)
                winding += to.y > from.y ? 1 : -1;
            from = to;
        }
    }
    // Inside two nested squares drawn the same way the winding is 2: filled by NonZero, a hole by
    // EvenOdd. An odd negative winding leaves -1, so the remainder is compared with 0.
    return m_fillRule == FillRule::NonZero ? winding != 0 : winding % 2 != 0;
}

bool Path::passesNear(Point point, double reach) const
{
    // Unlike contains(), this does not join the ends of an open contour, and a contour of a single
    // point is never near.
    for (const auto& contour : flattened())
        for (std::size_t i = 1; i < contour.size(); ++i)
            if (distanceToSegment(point, contour[i - 1], contour[i]) <= reach)
                return true;
    return false;
}

} // namespace platform
