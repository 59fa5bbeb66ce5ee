#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Waits for the gift's options to slide out, and gives the one of that number.
ClipPtr giftOption(Child& child, int number);
/// Waits for the hand on the gift's tick, and taps the tick.
void confirmGiftTask(Child& child);
/// Opens a category of the cake, taps its option of that number, and waits for the cake to look different.
void chooseForCake(Child& child, int category, int option);
/// Taps a button of the card's panel, and waits for that entry of its list.
void openCardList(Child& child, const std::string& button, const std::string& entry);

} // namespace pipkinvale
