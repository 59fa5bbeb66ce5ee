#pragma once

#include "studio/kit/art/Art.h"

/// Vehicles that the picture set lacks or cuts short. Each faces left, is centred and fits a square of 200.
namespace studio::things {

Art hotAirBalloon();
Art iceCreamTruck();
Art sailingBoat();
Art schoolBus();
Art steamship();

} // namespace studio::things
