#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// At the carnival: coins to sort, ducks to fish, moles to whack and cotton candy to make.
Story Carnival_Games();

} // namespace pipkinvale::stories
