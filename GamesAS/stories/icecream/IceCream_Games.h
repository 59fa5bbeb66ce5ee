#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// Cones, then sundaes, at two ice-cream trucks, and paying the driver.
Story IceCream_Games();

} // namespace pipkinvale::stories
