#pragma once

#include "studio/kit/art/Art.h"

// Hats for a costume. Each stands on its origin.

namespace studio::cast {

Art partyHat(Color color = palette::pink);
Art chefHat();
Art strawHat();
Art cap(Color color = palette::red);
Art crown();
Art nightcap(Color color = palette::blue);
Art woollyHat(Color color);
Art bobbleHat(Color color);
Art scholarsCap();
Art sailorHat();
Art hardHat();
Art wizardHat(Color color);
Art flowerWreath();

} // namespace studio::cast
