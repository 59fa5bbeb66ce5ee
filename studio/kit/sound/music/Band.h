#pragma once

#include "studio/kit/sound/music/LeadSheet.h"
#include "studio/kit/sound/music/Orchestra.h"

namespace studio::sound {

/// Plays a melody with chords, bass and drums, balanced against each other.
Wave perform(const LeadSheet& sheet, const Arrangement& arrangement, Orchestra& orchestra);

} // namespace studio::sound
