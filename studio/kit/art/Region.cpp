/*
 * Does area arithmetic on shapes with the Clipper library. Curves are flattened and rounded to an
 * integer grid on the way in, and come back as points or a path. In between, a region is a set of
 * rings in which outer contours and holes run in opposite directions; area, hole removal and the
 * non-zero fill rule depend on that. Boolean and offset results pass through a tidying step that
 * drops slivers.
 */
#include "studio/kit/art/Region.h"

#include "studio/kit/art/Curves.h"

#include <algorithm>

namespace studio {
namespace {

using namespace ClipperLib;

constexpr double gridPerUnit = 16384;
/// As a fraction of the radius; it gives a corner about every three degrees.
constexpr double arcTolerance = 0.0004;
/// A contour that is thinner than this, on average, is left over from two edges that all but coincide.
constexpr double hairWidth = 0.002;

Paths toGrid(const Path& path)
{
    Paths result;
    for (const auto& line : finePolylines(path)) {
        auto& ring = result.emplace_back();
        for (Point point : line)
            ring.emplace_back(std::llround(point.x * gridPerUnit), std::llround(point.y * gridPerUnit));
    }
    return result;
}

Point fromGrid(IntPoint point)
{
    return Point{double(point.X), double(point.Y)} / gridPerUnit;
}

double lengthRound(const ClipperLib::Path& ring)
{
    double length = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        length += distance(fromGrid(ring[i]), fromGrid(ring[(i + 1) % ring.size()]));
    return length;
}

/// Appends the corners between `first` and `last` that a line from one to the other would miss by too much.
void keepCorners(const ClipperLib::Path& ring, std::size_t first, std::size_t last, double tolerance,
                 ClipperLib::Path& kept)
{
    // When last equals the ring's size it means corner 0 again, so for a whole ring both ends are
    // the same point and the distance is measured to that.
    const Point from = fromGrid(ring[first]), to = fromGrid(ring[last % ring.size()]);
    std::size_t farthest = first;
    double widest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        if (const double miss = distanceToSegment(fromGrid(ring[i]), from, to); miss > widest) {
            widest = miss;
            farthest = i;
        }
    }
    if (farthest == first)
        return;
    // Recursing on either side of the kept corner leaves the corners in ring order. Neither end is
    // added here; the caller supplies the first.
    keepCorners(ring, first, farthest, tolerance, kept);
    kept.push_back(ring[farthest]);
    keepCorners(ring, farthest, last, tolerance, kept);
}

Paths tidied(Paths rings)
{
    // Merging corners within about 3 grid steps can empty a ring. The test below then drops it, as
    // 0 <= 0.
    CleanPolygons(rings, 3);
    std::erase_if(rings, [](const ClipperLib::Path& ring) {
        // Twice the area over the length is the mean width: a strip of 10 by 0.001 gives about
        // 0.001, and goes.
        return 2 * std::abs(Area(ring)) / (gridPerUnit * gridPerUnit) <= lengthRound(ring) * hairWidth;
    });
    return rings;
}

// Rebuilds the rings so that holes run against outer contours. From then on non-zero filling is
// right, whichever rule the input had.
Paths resolved(const Paths& rings, PolyFillType rule)
{
    Clipper clipper;
    clipper.AddPaths(rings, ptSubject, true);
    Paths result;
    clipper.Execute(ctUnion, result, rule, rule);
    return tidied(std::move(result));
}

Paths offset(const Paths& rings, double margin, JoinType joint, EndType end)
{
    // The tolerance scales with the margin, so small and large arcs get about equally many
    // corners. A mitre reaches at most 4 margins out.
    ClipperOffset offsetter(4, std::abs(margin) * gridPerUnit * arcTolerance);
    offsetter.AddPaths(rings, joint, end);
    Paths result;
    offsetter.Execute(result, margin * gridPerUnit);
    return tidied(std::move(result));
}

} // namespace

Region::Region(Paths rings) : m_rings(std::move(rings))
{
    if (isEmpty())
        return;
    IntPoint low = m_rings.front().front(), high = low;
    for (const auto& ring : m_rings) {
        for (IntPoint point : ring) {
            low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
            high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
        }
    }
    m_bounds = Rect::between(fromGrid(low), fromGrid(high));
}

Region::Region(const Path& filled)
    : Region(resolved(toGrid(filled), filled.fillRule() == Path::FillRule::NonZero ? pftNonZero : pftEvenOdd))
{
}

Region::Region(const platform::Figure& figure)
{
    if (figure.fill)
        *this = Region(figure.path);
    if (figure.stroke)
        *this = *this | alongLine(figure.path, figure.stroke->width);
}

Region Region::alongLine(const Path& line, double width)
{
    return Region(offset(toGrid(line), width / 2, jtRound, etOpenRound));
}

Region Region::unionOf(const std::vector<Region>& parts)
{
    Paths all;
    for (const Region& part : parts)
        all.insert(all.end(), part.m_rings.begin(), part.m_rings.end());
    // One pass is enough: a hole winds to 0 in its own part, and to 1 where another part covers
    // it.
    return Region(resolved(all, pftNonZero));
}

Region Region::combined(ClipType operation, const Region& other) const
{
    // Boxes that do not meet settle the answer without Clipper: nothing to take away, or nothing
    // in common.
    if (operation != ctUnion && !bounds().intersects(other.bounds()))
        return operation == ctDifference ? *this : Region();
    Clipper clipper;
    clipper.AddPaths(m_rings, ptSubject, true);
    clipper.AddPaths(other.m_rings, ptClip, true);
    Paths result;
    clipper.Execute(operation, result, pftNonZero, pftNonZero);
    return Region(tidied(std::move(result)));
}

// A negative margin shrinks: -5 removes any band narrower than 10.
Region Region::grown(double margin, Corners corners) const
{
    // Detail far finer than the margin leaves no trace in the result, and is what takes the time.
    const Region simple = coarse(std::abs(margin) * arcTolerance);
    return Region(offset(simple.m_rings, margin, corners == Corners::Round ? jtRound : jtMiter, etClosedPolygon));
}

Region Region::coarse(double tolerance) const
{
    Paths rings;
    for (const auto& ring : m_rings) {
        ClipperLib::Path kept{ring.front()};
        keepCorners(ring, 0, ring.size(), tolerance, kept);
        if (kept.size() > 2)
            rings.push_back(std::move(kept));
    }
    return Region(std::move(rings));
}

Region Region::sealed(double width) const
{
    // Growing first closes gaps narrower than the width, and shrinking brings the outer edge back.
    // The other order would remove narrow parts instead.
    return grown(width / 2, Corners::Sharp).grown(-width / 2, Corners::Sharp);
}

Region Region::withoutHoles() const
{
    Paths outer;
    // Orientation is true for outer contours. An island inside a dropped hole is swallowed by the
    // union.
    std::ranges::copy_if(m_rings, std::back_inserter(outer), Orientation);
    return Region(resolved(outer, pftNonZero));
}

std::vector<Region> Region::islands() const
{
    Clipper clipper;
    clipper.AddPaths(m_rings, ptSubject, true);
    PolyTree tree;
    clipper.Execute(ctUnion, tree, pftNonZero, pftNonZero);
    std::vector<Region> result;
    for (const PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        Paths rings{node->Contour};
        // Direct children are this island's holes. An island inside such a hole is a node of its
        // own, met later in the walk.
        for (const PolyNode* hole : node->Childs)
            rings.push_back(hole->Contour);
        result.push_back(Region(std::move(rings)));
    }
    // The largest must lead, as callers take the first island for the main body.
    std::ranges::stable_sort(result, std::greater{}, &Region::area);
    return result;
}

double Region::area() const
{
    double sum = 0;
    // Holes count as negative: a 10 by 10 square with a 4 by 4 hole gives 100 - 16 = 84.
    for (const auto& ring : m_rings)
        sum += Area(ring);
    return sum / (gridPerUnit * gridPerUnit);
}

double Region::perimeter() const
{
    double sum = 0;
    for (const auto& ring : m_rings)
        sum += lengthRound(ring);
    return sum;
}

std::vector<std::vector<Point>> Region::rings() const
{
    std::vector<std::vector<Point>> result;
    for (const auto& ring : m_rings)
        std::ranges::transform(ring, std::back_inserter(result.emplace_back()), fromGrid);
    return result;
}

Path Region::toPath() const
{
    Path path;
    for (const auto& ring : rings())
        path.append(smoothedRing(ring));
    return path;
}

bool holdsDisc(const Region& region, double width)
{
    const Rect box = region.bounds();
    if (std::min(box.width, box.height) < width || region.area() < pi / 4 * width * width)
        return false;
    // Area is at most the perimeter times the radius of the widest disc inside, so a large area
    // settles it cheaply. A 100 by 100 square passes for width 20, with 10000 against 8000; for 30
    // it must be shrunk by 15 to see that something is left.
    return region.area() > width * region.perimeter() || !region.coarse(width / 40).grown(-width / 2).isEmpty();
}

Point deepInside(const Region& region, double step)
{
    Region core = region.coarse(step / 20);
    // Shrinks by the same depth until nothing would be left, then halves it. With step 8, a 100 by
    // 100 square starts at 25 and becomes 50 by 50; another 25 would leave nothing, so 12.5 is
    // next. The step must be positive, as it sets where the halving ends.
    for (double depth = std::max(step, region.area() / region.perimeter()); depth > step / 8;) {
        if (Region smaller = core.grown(-depth, Region::Corners::Sharp); smaller.isEmpty())
            depth /= 2;
        else
            core = std::move(smaller);
    }
    // An empty result never replaces the core, so it is empty only if it was so before the loop.
    return core.isEmpty() ? region.bounds().centre() : core.rings().front().front();
}

} // namespace studio
