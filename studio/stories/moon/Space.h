#pragma once

#include "studio/stories/Cartoon.h"

/// The places, the crew and the rocket of the moon story.
namespace studio::stories::moon {

inline constexpr cast::Member plum = cast::Plum;
inline constexpr cast::Member mango = cast::Mango;

/// Deep blue space with no ground, full of stars, glowing clouds and small friendly things. It measures
/// `scenery::frame`; each variant differs.
Clip outerSpace(int variant);
/// Its wash alone, for behind strips of it.
Clip emptySpace();

/// A friendly saucer with a glass dome, tilted a little, whose beam fades into the dark below; about `size` across.
Art flyingSaucer(double size);

/// Pointing to the right, about 560 long, with Plum and Mango at its windows. Its flame flickers while it flies.
Clip rocket(bool flying = true, bool crewed = true);

} // namespace studio::stories::moon
