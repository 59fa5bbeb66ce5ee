#pragma once

#include "studio/kit/art/Art.h"

/// Hats that monsters wear to the table. Each stands on the origin.
namespace studio::feeding::outfits {

Art woollyHat(Color color);
Art scholarsCap();
Art sailorHat();
Art hardHat();
Art wizardHat(Color color);
Art flowerWreath();

} // namespace studio::feeding::outfits
