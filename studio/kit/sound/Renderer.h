#pragma once

#include "studio/kit/sound/music/Orchestra.h"
#include "studio/kit/sound/voice/Booth.h"

namespace studio::sound {

/// Turns a description into levelled samples that never clip. Throws for a bad tune or a missing tool.
Wave render(const Sound& sound, Booth& booth, Orchestra& orchestra);

} // namespace studio::sound
