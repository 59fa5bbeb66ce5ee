#pragma once

#include "studio/stories/Cartoon.h"

namespace studio::stories::birthday {

/// Where the party table stands.
inline constexpr Point partyTablePlace{60, 340};

/// In the order of the game's board.
enum class Decoration { Balloons, Banner, Pinata, Table, Parcels };
Art decorationIcon(Decoration decoration, double width, double height);

/// Before it is decorated.
Cartoon bareRoom(int frames = 1);
/// The table is laid with cupcakes, or clear for the cake.
Cartoon partyRoom(int frames, bool withCupcakes);

/// The "fullScene" of the game in which the child decorates it.
Cartoon decoratingGame();
/// Stars all over the screen, for a decoration that is in its place.
Clip starShower();

} // namespace studio::stories::birthday
