#pragma once

#include "studio/kit/art/Art.h"
#include "studio/kit/art/Region.h"

namespace studio {

/// A connected area that shows in one colour.
struct Patch {
    Region region;
    Color color;
};

/// What can be seen of each figure, from back to front. See-through figures count as shading, and are left out.
std::vector<Patch> visiblePatches(const Art& art);

/// From 0 for black to 1 for white.
double brightness(Color color);

/// Whether one could be the other in light or shade.
bool areShades(Color a, Color b);

} // namespace studio
