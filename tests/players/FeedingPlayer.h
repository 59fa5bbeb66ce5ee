#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The outlines on show.
std::vector<ClipPtr> seeOutlines();
/// The finished food, or null.
ClipPtr seeWholeFood();

/// Carries each piece on show to its outline, until the food is whole.
void assembleFood(Child& child);
/// Carries the whole food to the hungry monster, and waits until the monster has gone.
void feedMonster(Child& child);

} // namespace pipkinvale
