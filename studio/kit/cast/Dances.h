#pragma once

#include "studio/kit/cast/Cast.h"

/// The acting of the six dances, each of which loops. Recipes ask for them by their `Act`.
namespace studio::cast::dances {

Stance sway(double t);
Stance jump(double t);
Stance twist(double t);
Stance stomp(double t);
Stance disco(double t);
Stance flap(double t);

} // namespace studio::cast::dances
