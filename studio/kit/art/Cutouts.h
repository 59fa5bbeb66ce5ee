#pragma once

#include "studio/kit/art/LineArt.h"

namespace studio {

/// One layer of a picture that was drawn to be coloured.
struct Cutout {
    enum class Kind {
        /// Gets an outline, and hides what lies below.
        Area,
        Line,
        /// Filled in for good, like a pupil.
        Mark,
    };

    Kind kind;
    Path path;
    Color color;
};

/// The page that a stack of cut-outs makes on a sheet. Nothing is guessed and no neighbours are joined: each piece
/// that shows of an area is a region. A piece too small for a finger goes with the nearest region of its own area,
/// which is then not connected, and is a detail when there is none.
LineArt lineArt(const std::vector<Cutout>& stack, const Path& sheet, const LineArtStyle& style);

} // namespace studio
