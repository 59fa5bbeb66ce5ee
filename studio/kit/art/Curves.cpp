/*
 * Turns paths into fine polygons, and fits polygons with lines and cubics again. One way,
 * finePolylines walks the verbs and cuts each cubic into steps by how far it turns. The other way,
 * smoothedRing thins the ring and splits it at its breaks, and appendFitted halves each run until
 * every piece fits. One tolerance, taken from the ring's size, governs both thinning and fitting.
 */
#include "studio/kit/art/Curves.h"

#include <algorithm>
#include <array>
#include <span>

namespace studio {
namespace {

constexpr double degreesPerStep = 2.5;
constexpr double cornerDegrees = 14;
/// A side this many times longer than the next one is a straight line, and no part of a curve.
constexpr double straightRatio = 6;
/// How far a curve may stray, as a fraction of its contour's size.
constexpr double fitTolerance = 1.0 / 4000;

using Cubic = std::array<Point, 4>;
using Run = std::span<const Point>;

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

Point unit(Point direction)
{
    const double length = direction.length();
    return length > 0 ? direction / length : direction;
}

std::array<double, 4> weights(double t)
{
    const double u = 1 - t;
    return {u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t};
}

Point pointOn(const Cubic& cubic, double t)
{
    const auto w = weights(t);
    return cubic[0] * w[0] + cubic[1] * w[1] + cubic[2] * w[2] + cubic[3] * w[3];
}

Point velocityOn(const Cubic& cubic, double t)
{
    const Point middle = cubic[2] - cubic[1];
    return lerp(lerp(cubic[1] - cubic[0], middle, t), lerp(middle, cubic[3] - cubic[2], t), t) * 3;
}

// The cubic's first point must already end `line`, since only the points after it are added.
void appendSteps(std::vector<Point>& line, const Cubic& cubic)
{
    constexpr int probes = 6;
    double turn = 0;
    for (int i = 1; i < probes; ++i)
        turn += turnAt(pointOn(cubic, (i - 1.0) / probes), pointOn(cubic, double(i) / probes),
                       pointOn(cubic, (i + 1.0) / probes));
    // Six chords meet at five joints, so the sum is scaled by 6/5 for the missing share. A quarter
    // circle sums to about 75 degrees, which becomes 90 and gives about 2 + 36 steps.
    const int steps = 2 + int(turn * probes / (probes - 1) / degreesPerStep);
    for (int step = 1; step <= steps; ++step)
        line.push_back(pointOn(cubic, double(step) / steps));
}

/// The cubic with these end directions that passes the points, at the given times, with the least squared error.
Cubic closestCubic(Run run, const std::vector<double>& times, Point leaving, Point arriving)
{
    double aa = 0, ab = 0, bb = 0, ar = 0, br = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const auto w = weights(times[i]);
        const Point a = leaving * w[1], b = arriving * -w[2];
        const Point rest = run[i] - run.front() * (w[0] + w[1]) - run.back() * (w[2] + w[3]);
        aa += dot(a, a);
        ab += dot(a, b);
        bb += dot(b, b);
        ar += dot(a, rest);
        br += dot(b, rest);
    }
    const double chord = distance(run.front(), run.back());
    // A length that is not positive, too long or, after a zero determinant, not finite becomes a
    // third of the chord. With a chord of 90, lengths below 135 stay and the rest become 30.
    const auto handle = [chord](double length) { return length > 0 && length < 1.5 * chord ? length : chord / 3; };
    const double determinant = aa * bb - ab * ab;
    return {run.front(), run.front() + leaving * handle((ar * bb - br * ab) / determinant),
            run.back() - arriving * handle((aa * br - ab * ar) / determinant), run.back()};
}

std::vector<double> timesByLength(Run run)
{
    std::vector<double> times{0};
    for (std::size_t i = 1; i < run.size(); ++i)
        times.push_back(times.back() + distance(run[i - 1], run[i]));
    const double length = times.back();
    for (double& time : times)
        time /= length;
    return times;
}

/// Moves each time to where the cubic passes its point, and returns the widest miss.
double retime(std::vector<double>& times, Run run, const Cubic& cubic, double tolerance)
{
    double worst = 0;
    // The first time stays 0. The others move by the miss along the velocity, divided by the
    // squared speed.
    for (std::size_t i = 1; i < run.size(); ++i) {
        const Point velocity = velocityOn(cubic, times[i]);
        if (const double speed = dot(velocity, velocity); speed > 0)
            times[i] = std::clamp(times[i] + dot(run[i] - pointOn(cubic, times[i]), velocity) / speed, 0.0, 1.0);
        // Between two points the curve may bulge as a true arc would, but no more.
        const double bulge = distanceToSegment(pointOn(cubic, (times[i - 1] + times[i]) / 2), run[i - 1], run[i]);
        worst = std::max({worst, distance(run[i], pointOn(cubic, times[i])), bulge - tolerance});
    }
    return worst;
}

void appendFitted(Path& path, Run run, Point leaving, Point arriving, double tolerance)
{
    // Two points always lie on their own segment, so the halving below ends here at the latest.
    if (std::ranges::all_of(run, [&](Point p) { return distanceToSegment(p, run.front(), run.back()) <= tolerance; })) {
        path.lineTo(run.back());
        return;
    }
    std::vector<double> times = timesByLength(run);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Cubic cubic = closestCubic(run, times, leaving, arriving);
        const double miss = retime(times, run, cubic, tolerance);
        if (miss <= tolerance) {
            path.cubicTo(cubic[1], cubic[2], cubic[3]);
            return;
        }
        // A miss beyond a hundredth of the contour's size goes straight to the split. So does a
        // ring without breaks: its ends coincide, and with a chord of 0 the cubic shrinks to a
        // point.
        if (miss > 40 * tolerance)
            break;
    }
    const std::size_t middle = run.size() / 2;
    const Point in = run[middle] - run[middle - 1], out = run[middle + 1] - run[middle];
    // The shorter side weighs more, as on a circle: sides of 1 and 3 give their directions the
    // weights 3 and 1. Both halves take this tangent, so two curves meet here without a kink.
    const Point through = unit(unit(in) * out.length() + unit(out) * in.length());
    appendFitted(path, run.first(middle + 1), leaving, through, tolerance);
    appendFitted(path, run.subspan(middle), through, arriving, tolerance);
}

/// The direction in which the arc through three points leaves the first.
Point directionFrom(Point first, Point second, Point third)
{
    // If the arc leaves at 0 degrees and its chords from the first point run at 10 and 30, the
    // last chord runs at 40, and 10 + 30 - 40 leads back to 0.
    return unit(unit(second - first) + unit(third - first) - unit(third - second));
}

// The end direction is found walking backwards, then negated to point along the path. It takes
// three points, so a run of two is a plain line.
void appendRun(Path& path, Run run, double tolerance)
{
    const std::size_t last = run.size() - 1;
    if (last == 1)
        path.lineTo(run[1]);
    else
        appendFitted(path, run, directionFrom(run[0], run[1], run[2]),
                     -directionFrom(run[last], run[last - 1], run[last - 2]), tolerance);
}

} // namespace

double turnAt(Point before, Point at, Point after)
{
    const Point in = at - before, out = after - at;
    return std::abs(platform::toDegrees(std::atan2(in.x * out.y - in.y * out.x, dot(in, out))));
}

std::vector<std::vector<Point>> finePolylines(const Path& path)
{
    std::vector<std::vector<Point>> lines;
    const Point* next = path.points().data();
    for (Path::Verb verb : path.verbs()) {
        if (verb == Path::Verb::Move)
            lines.emplace_back();
        std::vector<Point>& line = lines.back();
        if (verb == Path::Verb::Cubic) {
            appendSteps(line, {line.back(), next[0], next[1], next[2]});
            next += 3;
        } else {
            line.push_back(verb == Path::Verb::Close ? Point{line.front()} : *next++);
        }
    }
    return lines;
}

Path smoothedRing(const std::vector<Point>& ring)
{
    const double tolerance = [&] {
        const Rect box = polyline(ring).bounds();
        return std::max(box.width, box.height) * fitTolerance;
    }();
    std::vector<Point> points;
    // Measuring from ring[0] too drops a repeated end point. In a ring 400 across the tolerance is
    // 0.1, so points within 0.05 go.
    for (Point point : ring)
        if (points.empty() || std::min(distance(point, points.back()), distance(point, ring[0])) > tolerance / 2)
            points.push_back(point);
    const std::size_t count = points.size();
    if (count < 3)
        return {};

    // In a ring 400 across, a side of 90 next to one of 10 breaks: it is over 6 times as long, and
    // over 200 * 0.1 = 20.
    const auto breaksAt = [&](std::size_t i) {
        const Point before = points[(i + count - 1) % count], at = points[i % count], after = points[(i + 1) % count];
        const double in = distance(before, at), out = distance(at, after);
        const double longer = std::max(in, out);
        return turnAt(before, at, after) > cornerDegrees ||
               (longer > straightRatio * std::min(in, out) && longer > 200 * tolerance);
    };
    // Starting at a break keeps the ring's first point from cutting a run in two. Without any
    // break the whole ring is one run from its first point back to it.
    std::size_t start = 0;
    while (start < count && !breaksAt(start))
        ++start;

    std::vector<Point> run{points[start % count]};
    Path path;
    path.moveTo(run.front());
    for (std::size_t i = start + 1; i <= start + count; ++i) {
        run.push_back(points[i % count]);
        if (i == start + count || breaksAt(i)) {
            appendRun(path, run, tolerance);
            run = {run.back()};
        }
    }
    return path.close();
}

} // namespace studio
