#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// The monsters build a house: they dig, saw, choose its roof, door and windows, colour it and decorate the garden.
Story Housebuilder_Game();

} // namespace pipkinvale::stories
