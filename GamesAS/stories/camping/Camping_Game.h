#pragma once

#include "GamesAS/stories/Story.h"

namespace pipkinvale::stories {

/// The child pitches a tent, builds a fire, roasts marshmallows, feeds two monsters and puts two dinosaurs to bed.
Story Camping_Game();

} // namespace pipkinvale::stories
