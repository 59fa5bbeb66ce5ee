#pragma once

#include "studio/kit/sound/Sound.h"
#include "studio/kit/sound/signal/Wave.h"

namespace studio::sound {

Wave callOf(Animal animal, int variant);

/// Animals that whistle, such as birds, sing two octaves above the note.
Wave sungCallOf(Animal animal, int midi);

} // namespace studio::sound
