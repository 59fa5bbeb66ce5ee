#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// Plum and Mango fly to the moon: they count moon rocks, dress for space, copy the rocket's lights, collect stars on
/// the way and plant a flag of the child's own design.
Story Lunaroam_Game();

} // namespace pipkinvale::stories
