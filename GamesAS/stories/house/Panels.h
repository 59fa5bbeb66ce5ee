#pragma once

#include "GamesAS/kit/OptionPicker.h"

// What the two house games with a column of categories at the right edge share.

namespace pipkinvale::stories {

inline constexpr const char* openPanelSound = "CommonSounds/Sfx/SfxMechanicalPull6.mp3";
inline constexpr const char* optionsPopSound = "CommonSounds/Sfx/Sfx Plungepop.mp3";
/// The option on which the hint hand shows what to do.
inline constexpr int suggestedOption = 2;

/// Puts the column of categories against the middle of the right edge, and the tick beside it, and puts the camera
/// away. Returns the tick.
ClipPtr setUpPanels(const ClipPtr& view);
/// The children of "panel" whose names begin with "o", in their order.
std::vector<ClipPtr> categoryButtons(const Clip& view);

/// What the game does when a category opens, when its options have come, and when one is tapped.
struct PanelCalls {
    std::function<void(int category)> onOpen;
    std::function<void(int category)> onShow;
    std::function<void(int category, int number)> onPick = [](int, int) {};
};
/// The options of category N in "subPanel" are named "oN_" and their number. The column slides out from the
/// category column's place by that column's width.
OptionPicker::Setup pickerFor(const ClipPtr& view, PanelCalls calls);

} // namespace pipkinvale::stories
