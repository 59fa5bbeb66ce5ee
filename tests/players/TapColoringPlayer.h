#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The blocks of the colour-by-number picture that still show white.
std::vector<ClipPtr> blankBlocks();
/// Colour by colour, from the first swatch on.
void fillEveryBlock(Child& child);

/// The regions of the surprise page that shows.
std::vector<ClipPtr> surpriseRegions();

/// The fish on the desk, once it can be coloured.
ClipPtr waitForFish(Child& child);
/// Taps the done button, and returns when the fish can be carried.
void finishFish(Child& child);
/// The same, and carries it into the tank. Returns when the buttons answer.
void releaseFish(Child& child, const ClipPtr& fish);

} // namespace pipkinvale
