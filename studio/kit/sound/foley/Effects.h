#pragma once

#include "studio/kit/sound/foley/Foley.h"
#include "studio/kit/sound/music/Orchestra.h"

#include <map>

namespace studio::sound {

Wave effectOf(Effect effect, int variant, Orchestra& orchestra);

// Each effect is made by a function in one of these tables.
using Synthesised = std::map<Effect, Wave (*)(Foley&)>;
using Played = std::map<Effect, Wave (*)(Foley&, Orchestra&)>;

Synthesised touchEffects();
Synthesised mouthEffects();
Synthesised householdEffects();
Synthesised outdoorEffects();
Played playedEffects();

} // namespace studio::sound
