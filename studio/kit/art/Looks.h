#pragma once

#include "studio/kit/art/Art.h"

// Other looks of a picture, in its own coordinates.

namespace studio {

/// Its shadow: one flat shape, so that a see-through colour is even all over.
Art silhouette(const Art& art, Color color = palette::ink);

/// Evenly see-through: unlike a faded picture, it shows nothing of the figures that others cover.
Art seeThrough(const Art& art, double alpha);

/// The picture on a rim of one colour, as a sticker has.
Art rimmed(const Art& art, double rimWidth, Color color = palette::white);

/// The colour that, with its shades, covers most of the picture.
Color mainColor(const Art& art);

/// A twin whose main colour is this one. The shading follows; eyes, leaves and the like stay as they are.
Art recolouredTwin(const Art& art, Color color);

} // namespace studio
