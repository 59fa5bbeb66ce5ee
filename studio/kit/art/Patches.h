#pragma once

#include "studio/kit/art/Art.h"
#include "studio/kit/art/Region.h"

namespace studio {

/// An area of one colour.
struct Patch {
    Region region;
    Color color;
};

/// Each fill and stroke in full, from back to front. See-through ones count as shading, and are left out.
std::vector<Patch> solidLayers(const Art& art);

/// What can be seen of each of those.
std::vector<Patch> visiblePatches(const Art& art);

/// Whether both are clearly coloured, and alike in hue however light or dark.
bool shareHue(Color a, Color b);

/// Whether one could be the other in light or shade.
bool areShades(Color a, Color b);

} // namespace studio
