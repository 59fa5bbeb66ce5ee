/*
 * Turns the lines of a step into rows of points about 4 units apart, without the parts that other
 * shapes hide, and reads everything about tracing from those rows. The hiding is done once, in the
 * constructor; afterwards lengths, fractions, checkpoints and dashes are all worked out by
 * counting points.
 */
#include "studio/coloring/lesson/Guide.h"

#include <algorithm>

namespace studio::lesson {
namespace {

constexpr double spacing = 4;
/// Stubs of fewer points are not worth tracing.
constexpr std::size_t fewestPoints = 7;
constexpr std::size_t pointsPerCheckpoint = 28;
// A dash spans 3 steps of 4 units and the next starts after 7, so 12 units of dash are followed by
// a gap of 16.
constexpr std::size_t pointsPerDash = 3;
constexpr std::size_t pointsPerDashAndGap = 7;
constexpr double crayonWidth = 15;

std::vector<Point> evenlySpaced(const std::vector<Point>& contour)
{
    std::vector<Point> points;
    // Distance to the next point, carried over corners to keep the spacing even. With two segments
    // of 10, points fall at 0, 4 and 8, then 2 units into the second. A segment of no length is
    // skipped, so it never divides.
    double ahead = 0;
    for (std::size_t i = 1; i < contour.size(); ++i) {
        const double length = distance(contour[i - 1], contour[i]);
        for (; ahead < length; ahead += spacing)
            points.push_back(lerp(contour[i - 1], contour[i], ahead / length));
        ahead -= length;
    }
    // The exact end is kept, so a closed contour still ends on the point it began with, which
    // addVisibleStretches() tests. The contour must not be empty.
    points.push_back(contour.back());
    return points;
}

} // namespace

Guide::Guide(const Marks& marks, const std::vector<Path>& covers)
{
    for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
        // A mark is hidden by the marks after it, never by its own solid, or a shape would lose
        // points of its own outline.
        std::vector<Path> inFront = covers;
        for (auto later = mark + 1; later != marks.end(); ++later)
            inFront.push_back(later->solid);
        for (const std::vector<Point>& contour : mark->line.flattened())
            addVisibleStretches(evenlySpaced(contour), inFront);
    }
}

void Guide::addVisibleStretches(const std::vector<Point>& contour, const std::vector<Path>& covers)
{
    // There is one stretch from the start; if the first point is hidden it stays empty, and the
    // join below then adds nothing wrong.
    std::vector<std::vector<Point>> stretches(1);
    for (Point point : contour) {
        if (std::ranges::none_of(covers, [&](const Path& cover) { return cover.contains(point); }))
            stretches.back().push_back(point);
        else if (stretches.size() == 1 || !stretches.back().empty())
            stretches.emplace_back();
    }
    // Where a closed contour begins is no reason to lift the crayon.
    if (stretches.size() > 1 && contour.front() == contour.back()) {
        // Joined before short stubs are dropped: pieces of 4 and 5 points that meet at the start
        // make 9 and are kept.
        stretches.front().insert(stretches.front().begin(), stretches.back().begin(), stretches.back().end());
        stretches.pop_back();
    }
    std::ranges::copy_if(stretches, std::back_inserter(m_lines),
                         [](const auto& stretch) { return stretch.size() >= fewestPoints; });
}

std::size_t Guide::pointCount() const
{
    std::size_t count = 0;
    for (const auto& points : m_lines)
        count += points.size();
    return count;
}

Path Guide::path() const
{
    Path all;
    for (const auto& points : m_lines)
        all.append(polyline(points));
    return all;
}

double Guide::length() const
{
    return spacing * double(pointCount());
}

Point Guide::pointAt(double fraction) const
{
    // Scaled by the last index, so that 1 gives the last point and not one beyond it. For rows of
    // 10 and 20 points, 0.5 gives 14, which is index 4 of the second row. There must be at least
    // one point.
    auto index = std::size_t(fraction * double(pointCount() - 1));
    auto points = m_lines.begin();
    for (; index >= points->size(); ++points)
        index -= points->size();
    return (*points)[index];
}

std::vector<Point> Guide::checkpoints() const
{
    std::vector<Point> spots;
    for (const auto& points : m_lines) {
        const std::size_t count = std::max<std::size_t>(1, points.size() / pointsPerCheckpoint);
        // The middle of each of `count` equal parts: 60 points give 2 spots, at 15 and 45.
        for (std::size_t i = 0; i < count; ++i)
            spots.push_back(points[(2 * i + 1) * points.size() / (2 * count)]);
    }
    return spots;
}

Art Guide::dashed() const
{
    Path dashes;
    for (const auto& points : m_lines)
        for (std::size_t i = 0; i + pointsPerDash < points.size(); i += pointsPerDashAndGap)
            dashes.moveTo(points[i]).lineTo(points[i + pointsPerDash]);
    return stroke(path(), tint(palette::blue, 0.78), crayonWidth) + stroke(dashes, shade(palette::blue, 0.3), 6);
}

Art Guide::traced(double from, double to, Color color) const
{
    const auto last = double(pointCount() - 1);
    Path stretch;
    // Counts on across the rows, as pointAt() does, but no segment joins one row to the next. The
    // start is exclusive and the end inclusive, so adjoining stretches share no segment.
    double index = 0;
    for (const auto& points : m_lines)
        for (std::size_t i = 0; i < points.size(); ++i, ++index)
            if (i > 0 && index > from * last && index <= to * last)
                stretch.moveTo(points[i - 1]).lineTo(points[i]);
    return stroke(stretch, color, crayonWidth);
}

} // namespace studio::lesson
