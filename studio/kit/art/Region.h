#pragma once

#include "platform/clip/Symbol.h"
#include "studio/kit/art/Shapes.h"

#include <clipper.hpp>

namespace studio {

/// A part of the plane as fine polygons, on which a long chain of cuts and unions stays exact. For the kit's own use.
class Region {
public:
    enum class Corners { Round, Sharp };

    Region() = default;
    explicit Region(const Path& filled);
    /// What the figure's fill and stroke cover.
    explicit Region(const platform::Figure& figure);
    static Region alongLine(const Path& line, double width);
    static Region unionOf(const std::vector<Region>& parts);

    Region operator|(const Region& other) const { return combined(ClipperLib::ctUnion, other); }
    Region operator&(const Region& other) const { return combined(ClipperLib::ctIntersection, other); }
    Region operator-(const Region& other) const { return combined(ClipperLib::ctDifference, other); }

    Region grown(double margin, Corners corners = Corners::Round) const;
    /// With cracks narrower than `width` filled in.
    Region sealed(double width) const;
    /// With fewer corners, each within `tolerance` of the border, for quick estimates.
    Region coarse(double tolerance) const;
    Region withoutHoles() const;
    /// Its connected parts, the largest first.
    std::vector<Region> islands() const;

    bool isEmpty() const { return m_rings.empty(); }
    double area() const;
    double perimeter() const;
    const Rect& bounds() const { return m_bounds; }
    /// Outer contours run clockwise on the screen, and holes the other way.
    std::vector<std::vector<Point>> rings() const;
    /// The border, as smooth curves again.
    Path toPath() const;

private:
    explicit Region(ClipperLib::Paths rings);
    Region combined(ClipperLib::ClipType operation, const Region& other) const;

    ClipperLib::Paths m_rings;
    Rect m_bounds;
};

bool holdsDisc(const Region& region, double width);
/// About as far from the border as a point can be. A smaller `step` is slower and more exact.
Point deepInside(const Region& region, double step);

} // namespace studio
