#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// The child wraps a gift, decorates the party room and a cake, and makes a greeting card.
Story BirthDayParty_Game();

} // namespace pipkinvale::stories
