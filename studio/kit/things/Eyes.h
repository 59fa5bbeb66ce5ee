#pragma once

#include "studio/kit/art/Art.h"

/// Eyes for creatures that are not of the cast, each centred on the origin.
namespace studio::things {

/// It looks to the left, as the pictures of the set do.
Art openEye(double radius);
Art laughingEye(double radius);
Art sleepingEye(double radius);

} // namespace studio::things
