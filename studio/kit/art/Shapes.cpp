#include "studio/kit/art/Shapes.h"

#include "studio/kit/art/Curves.h"
#include "studio/kit/art/Region.h"
#include "studio/kit/art/Svg.h"

#include <algorithm>
#include <stdexcept>

namespace studio {
namespace {

/// A Catmull-Rom spline whose handles are in proportion to each stretch, so that uneven points make no loops.
Path splineThrough(const std::vector<Point>& points, bool closed)
{
    const int count = int(points.size());
    if (count < 3)
        return polyline(points);
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto handle = [&](int i, double stretch) {
        const double around = distance(at(i - 1), at(i)) + distance(at(i), at(i + 1));
        const double bend = turnAt(at(i - 1), at(i), at(i + 1));
        const double roundness = 1 / std::pow(std::cos(toRadians(std::min(bend, 90.0)) / 2), 1.45);
        return around > 0 ? (at(i + 1) - at(i - 1)) * (stretch / around / 3 * roundness) : Point{};
    };
    Path path;
    path.moveTo(points.front());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const double stretch = distance(at(i), at(i + 1));
        path.cubicTo(at(i) + handle(i, stretch), at(i + 1) - handle(i + 1, stretch), at(i + 1));
    }
    return closed ? path.close() : path;
}

} // namespace

Path circle(Point centre, double radius)
{
    return Path::circle(centre, radius);
}

Path ellipse(Point centre, double radiusX, double radiusY)
{
    return Path::ellipse(Rect::around(centre, 2 * radiusX, 2 * radiusY));
}

Path box(const Rect& rect, double cornerRadius)
{
    return cornerRadius > 0 ? Path::roundedRectangle(rect, cornerRadius) : Path::rectangle(rect);
}

Path polygon(const std::vector<Point>& corners, double cornerRadius)
{
    if (cornerRadius <= 0)
        return polyline(corners).close();
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = corners[(i + count - 1) % count], tip = corners[i], after = corners[(i + 1) % count];
        const double turn = toRadians(turnAt(before, tip, after));
        const double in = distance(before, tip), out = distance(tip, after);
        const double cut = std::min({cornerRadius * std::tan(turn / 2), in / 2, out / 2});
        if (cut < 1e-9) {
            path.lineTo(tip);
            continue;
        }
        const Point from = lerp(tip, before, cut / in), to = lerp(tip, after, cut / out);
        const double handle = 4.0 / 3 * std::tan(turn / 4) / std::tan(turn / 2);
        path.lineTo(from).cubicTo(lerp(from, tip, handle), lerp(to, tip, handle), to);
    }
    return path.close();
}

Path regularPolygon(Point centre, double radius, int sides, double cornerRadius)
{
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(polar(centre, radius, -90 + 360.0 * i / sides));
    return polygon(corners, cornerRadius);
}

Path star(Point centre, double radius, double innerRadius, int points, double cornerRadius)
{
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(centre, i % 2 ? innerRadius : radius, -90 + 180.0 * i / points));
    return polygon(corners, cornerRadius);
}

Path heart(Point centre, double width)
{
    Path path;
    path.moveTo({0, -29}).cubicTo({5, -39}, {14, -44}, {24, -44}).cubicTo({39, -44}, {50, -32}, {50, -16});
    path.cubicTo({50, 10}, {22, 31}, {4, 43}).quadTo({0, 45}, {-4, 43}).cubicTo({-22, 31}, {-50, 10}, {-50, -16});
    path.cubicTo({-50, -32}, {-39, -44}, {-24, -44}).cubicTo({-14, -44}, {-5, -39}, {0, -29});
    return path.close().transformed(Matrix::placing(centre, width / 100, width / 100, 0));
}

Path polyline(const std::vector<Point>& points)
{
    Path path;
    for (Point point : points)
        path.lineTo(point);
    return path;
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees)
{
    const int steps = std::max(1, int(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double sweep = (toDegrees - fromDegrees) / steps;
    const double handle = radius * 4 / 3 * std::tan(toRadians(sweep) / 4);
    Path path;
    path.moveTo(polar(centre, radius, fromDegrees));
    for (int i = 0; i < steps; ++i) {
        const double from = fromDegrees + i * sweep, to = from + sweep;
        const Point start = polar(centre, radius, from), end = polar(centre, radius, to);
        path.cubicTo(polar(start, handle, from + 90), polar(end, handle, to - 90), end);
    }
    return path;
}

Path curve(const std::vector<Point>& points)
{
    return splineThrough(points, false);
}

Path blob(const std::vector<Point>& points)
{
    return splineThrough(points, true);
}

Path svg(std::string_view pathData)
{
    const std::string data(pathData);
    if (data.find_first_not_of("MmLlHhVvCcSsQqTtAaZz0123456789eE+-., \t\n") == std::string::npos) {
        const Art art = drawSvg("<path d='" + data + "'/>");
        if (!art.isEmpty())
            return art.figures().front().path;
    }
    throw std::invalid_argument("not SVG path data: \"" + data + '"');
}

Path unite(const Path& a, const Path& b)
{
    return (Region(a) | Region(b)).toPath();
}

Path intersect(const Path& a, const Path& b)
{
    return (Region(a) & Region(b)).toPath();
}

Path subtract(const Path& a, const Path& b)
{
    return (Region(a) - Region(b)).toPath();
}

Path thicken(const Path& line, double width)
{
    return Region::alongLine(line, width).toPath();
}

Path grow(const Path& region, double margin)
{
    return Region(region).grown(margin).toPath();
}

double lengthOf(const Path& line)
{
    double length = 0;
    for (const auto& points : finePolylines(line))
        for (std::size_t i = 1; i < points.size(); ++i)
            length += distance(points[i - 1], points[i]);
    return length;
}

Point pointAlong(const Path& line, double fraction)
{
    double left = std::max(fraction, 0.0) * lengthOf(line);
    Point reached;
    for (const auto& points : finePolylines(line)) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double step = distance(points[i - 1], points[i]);
            if (left < step)
                return lerp(points[i - 1], points[i], left / step);
            left -= step;
        }
        reached = points.back();
    }
    return reached;
}

Point polar(Point centre, double radius, double degrees)
{
    return centre + Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius;
}

} // namespace studio
