#pragma once

#include "GamesAS/stories/CategoryColumn.h"

// What the two house games with a column of categories at the right edge share.

namespace pipkinvale::stories {

inline constexpr const char* openPanelSound = "CommonSounds/Sfx/SfxMechanicalPull6.mp3";
inline constexpr const char* optionsPopSound = "CommonSounds/Sfx/Sfx Plungepop.mp3";
/// The option on which the hint hand shows what to do.
inline constexpr int suggestedOption = 2;

/// Puts the column of categories against the middle of the right edge, and the tick beside it, and puts the camera
/// away. Returns the tick.
ClipPtr setUpPanels(const ClipPtr& view);

} // namespace pipkinvale::stories
