#pragma once

#include "GamesAS/kit/ScrollAndCollect.h"

namespace pipkinvale {

/// How far on the next strip of scenery stands, as a fraction of the width of the one before: each lies over the
/// last hundredth of the one before it, so that no gap opens between them wherever they fall on the pixels. The art
/// makes the seam vanish: what crosses a strip's edges is alike in every strip of its row.
inline constexpr double stripStep = 0.99;

/// How the strips of a row are laid side by side.
struct StripRow {
    /// Where the registration point of the first strip stands, in its parent's units. The others stand at its y.
    Point first;
    /// Each strip is laid by its left edge, from `first.x`, in steps cut to whole pixels; its registration point
    /// stands in its middle. Otherwise each registration point stands a step on from the one before, fraction kept.
    bool byLeftEdges = false;
    /// The first strip has gone once its x is at most minus this fraction of its width.
    double goneAt = 0.5;

    /// The x of each strip's registration point, for strips of these widths, left to right.
    std::vector<double> places(const std::vector<double>& widths) const;
    /// Lays the strips out, and makes the row that scrolls them: the first one, once gone, comes round a step on
    /// from the last by its own width.
    ScrollRow layOut(std::vector<ClipPtr> strips) const;
};

} // namespace pipkinvale
