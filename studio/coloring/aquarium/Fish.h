#pragma once

#include "studio/coloring/pages/Sketch.h"

namespace studio::coloring::aquarium {

/// Each lies within this box, faces left, and reaches its left edge with its mouth.
inline constexpr Rect fishBox{-465, -370, 930, 740};

struct Fish {
    pages::Sketch body;
    /// The eye is added later, since it blinks.
    Point eye;
};

std::vector<Fish> shoal();

} // namespace studio::coloring::aquarium
