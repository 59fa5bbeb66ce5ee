#pragma once

#include "studio/stories/Cartoon.h"

/// The three games of the ice-cream story, each the scene of its frame.
namespace studio::stories::icecream {

/// Cones of two scoops and a topping, for Cherry.
Cartoon coneTruckGame();
/// Sundaes of three scoops, a syrup and a topping, in a glass, for Pickle.
Cartoon sundaeTruckGame();
/// The driver comes for the money, and the wallet pays it into the bag.
Cartoon payingGame();

} // namespace studio::stories::icecream
