#pragma once

#include "GamesAS/kit/OptionPicker.h"

// The steps whose categories stand in a column "panel", each an "o" child, with their options in "subPanel".

namespace pipkinvale::stories {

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
