#pragma once

#include "studio/kit/clip/Clip.h"

/// What the monsters ride in. Each is centred on the origin, and heads to the right.
namespace studio::coloring::rides {

Clip bus();
Clip tugboat();
Clip rocket();
Clip aeroplane();
Clip submarine();
Clip jeep();
/// Heads to the left, and is to be placed flipped: the game turns its wheels anticlockwise.
Clip carriage();
Clip roadster();

} // namespace studio::coloring::rides
