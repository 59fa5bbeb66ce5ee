#pragma once

#include "studio/kit/art/Art.h"

/// Table tops, each `width` by `depth` with its top-left corner at the origin, and things to serve on, each centred.
namespace studio::feeding::tables {

inline constexpr double width = 2600;
inline constexpr double depth = 420;

Art wooden(Color color = palette::wood);
Art gingham(Color color);
Art striped(Color color);
/// A cloth with a scalloped border, strewn with a small motif.
Art patterned(Color color, const Art& motif);
Art roadway(Color verge);

Art plate(Color rim);
Art board();
Art turntable(Color rim);

} // namespace studio::feeding::tables
