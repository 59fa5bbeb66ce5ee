#pragma once

#include "studio/stories/Cartoon.h"

/// The cake's origin is the middle of its base. It is 680 wide with its dish, and reaches from 560 above to 100 below.
namespace studio::stories::birthday {

/// How far below the origin every dish stands.
inline constexpr double dishDepth = 84;

Art plainCake();
/// With one choice of each category.
Art sampleCake();
/// With "o1target" to "o6target", for the game and the story to dress.
Clip cake();

/// The "mainMovieClip" of the game in which the child decorates it.
Cartoon cakeGame();

} // namespace studio::stories::birthday
