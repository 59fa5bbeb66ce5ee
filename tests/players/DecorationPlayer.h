#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The things that stand ready in the item panel for the category that is open: showing copies whose name starts
/// with "shape", the category and "_", but no empty signs.
std::vector<ClipPtr> seeItemsOf(int category);
/// Taps the category's button and waits for its items, or its empty signs, to pop up.
void openCategory(Child& child, int category);
/// Drags the first item of the open category to that point of the screen, and waits until it stands still.
ClipPtr placeItem(Child& child, int category, Point spot);

/// Taps a button of the main palette, and waits for its sub-panel.
void openPalette(Child& child, const std::string& button);
/// Drags a sticker out of the item of that name to a point of the screen, and returns the copy that stays there.
ClipPtr placeSticker(Child& child, const std::string& item, Point spot);

} // namespace pipkinvale
