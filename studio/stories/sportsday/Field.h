#pragma once

#include "studio/stories/Cartoon.h"

/// The places and the team of the sports day.
namespace studio::stories::sportsday {

inline constexpr cast::Member runner = cast::Plum;
inline constexpr cast::Member shooter = cast::Mango;
inline constexpr cast::Member teammate = cast::Minty;
inline constexpr cast::Member rival = cast::Berry;

/// A sports vest in the team's colour, with a number.
cast::Costume kit(cast::Member member);
Role athlete(cast::Member member, Point feet);

/// Grass, a running track and the stands behind it, under a blue sky.
Clip sportsField();
/// Only the sky, for the games that lay out their own ground.
Clip openSky();
/// The basketball court: a wooden floor, a wall and the hoop on the right.
Clip court();
/// Where the hoop's ring is on the court.
inline constexpr Point hoop{500, -120};

/// Bunting hung at `top` between two poles at `left` and `right`, which stand on what lies 88 below.
Art standBunting(double left, double right, double top, int firstColor);
Art hurdle();
Art basketballArt(double size = 90);
/// A rope, from `from` to `to`, with a red ribbon in its middle.
Art rope(Point from, Point to);

} // namespace studio::stories::sportsday
