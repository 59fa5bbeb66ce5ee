#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// The monsters run a hurdle relay, shoot baskets, collect fruit on the run and play tug of war.
Story SportsDay_Game();

} // namespace pipkinvale::stories
