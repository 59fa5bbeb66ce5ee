#pragma once

#include "studio/stories/Cartoon.h"

/// The three games of the ice-cream story, each the scene of its frame.
namespace studio::stories::icecream {

/// Serving ice creams at the first truck: cones of two scoops and a topping, for Cherry.
Cartoon servingCones();
/// Serving ice creams at the second truck: sundaes of three scoops, a syrup and a topping, in a glass, for Pickle.
Cartoon servingSundaes();
/// Paying the driver: the driver comes for the money, and the wallet pays it into the bag.
Cartoon payingTheDriver();

} // namespace studio::stories::icecream
