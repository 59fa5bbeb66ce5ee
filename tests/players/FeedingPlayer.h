#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The outlines on show, and the piece that belongs on one.
std::vector<ClipPtr> seeOutlines();
ClipPtr pieceOf(const ClipPtr& outline);
/// The finished food, or null.
ClipPtr seeWholeFood();

/// Carries each piece on show to its outline, until the food is whole.
void assembleFood(Child& child);
/// Carries the whole food to the hungry monster, and waits until the monster has gone.
void feedMonster(Child& child);

} // namespace pipkinvale
