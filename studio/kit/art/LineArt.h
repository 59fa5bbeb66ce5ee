#pragma once

#include "studio/kit/art/Art.h"

namespace studio {

/// In the art's own units, so give it the size at which it will be shown first.
struct LineArtStyle {
    double lineWidth = 6;
    /// An area is left for the child to fill when a disc this wide fits into it, or a long band nearly as wide.
    double fingerWidth = 30;
    Color ink = palette::ink;
};

struct FillRegion {
    Path path;
    /// What the picture had there.
    Color color;
    /// A point deep inside, where a hint can point.
    Point inside;
    double area = 0;
};

/// A coloring page: regions below, and the ink on top.
struct LineArt {
    /// Each is connected, and none overlaps another. The largest comes first.
    std::vector<FillRegion> regions;
    /// What is too small to fill: dark things in ink, the rest in their own colours.
    Art details;
    Art lines;

    Art ink() const { return details + lines; }
    /// The whole page, with white regions.
    Art blank() const;
    /// The whole page, filled in as the picture was.
    Art coloured() const;
};

/// Works on one picture or a whole scene. Neighbours of the very same colour become one region, narrow shading joins
/// what it shades, and see-through figures are left out. A stroke up to twice the line width becomes a line,
/// and parts the regions that it crosses.
LineArt lineArt(const Art& art, const LineArtStyle& style = {});

} // namespace studio
