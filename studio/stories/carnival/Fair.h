#pragma once

#include "studio/stories/Cartoon.h"

/// The places, the people and the things of the carnival story.
namespace studio::stories::carnival {

inline constexpr cast::Member plum = cast::Plum;
inline constexpr cast::Member mango = cast::Mango;
inline constexpr cast::Member stallKeeper = cast::Berry;
inline constexpr Point overPlum{-170, -60};

/// The fair at dusk, with strings of bulbs that twinkle over it.
Clip fairAtDusk(int variant = 0);
/// The same from nearer by, for a game: the lights, and grass that rises in soft swells from y = -80 to the fair.
Clip fairCloseUp(int variant = 0);

/// A stall with a striped awning, 640 wide, standing on its origin.
Art stall(Color stripes);

Art goldCoin();
Art silverCoin();
/// A yellow duck with a ring on its head for the hook, floating on its origin.
Art duck(Color color = palette::yellow);
Art mole();
/// Cotton candy on its stick, the fluff centred about 150 above the origin.
Art cottonCandy(Color color);
Art ticket();

/// Plum and Mango walk in from the left; `frames` of walking, then they stop.
Role plumArrives(double toX, int frames);
Role mangoArrives(double toX, int frames);

} // namespace studio::stories::carnival
