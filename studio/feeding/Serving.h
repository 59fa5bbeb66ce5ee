#pragma once

#include "studio/feeding/Food.h"
#include "studio/kit/clip/Clip.h"

// Places are on a screen 1080 high, counted across from its middle and down from its top.

namespace studio::feeding {

/// The far edge of the table.
inline constexpr double tableEdge = 740;
/// Where a food stands, and so where the middle of its dish belongs.
inline constexpr Point dishSpot{-225, 930};
inline constexpr double dishWidth = 500;

/// The instance names of one food's clips.
struct PartNames {
    std::string whole;
    std::string silhouette;
    /// Followed by the number of the piece.
    std::string piecePrefix;
};

/// One food on its dish, with its pieces waiting around it.
struct Serving {
    Food food;
    PartNames names;
    int pieceCount = 3;
    /// Chooses the kind and the slant of the cuts.
    int variant = 0;
    /// Nothing reaches out of this box.
    Rect room{-720, 400, 1440, 680};
};

/// Adds the food's clips. `origin` is where the point (0, 0) of the screen's places lies in the clip.
void serve(Clip& clip, const Serving& serving, Point origin);

} // namespace studio::feeding
