#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Waits for the confetti of a won round, admires it, and waits until it has gone and the next round may begin.
void watchRoundConfetti(Child& child, const std::string& moment = "confetti");

/// Sorts every object of the tray into the basket that shows its kind, and watches the confetti. Fails when a basket
/// refuses an object that belongs in it, or, when the child tries a wrong drop first, keeps one that does not.
void sortBasketRound(Child& child, bool tryAWrongDrop = false);

/// Drags each option onto the target of its kind, and watches the confetti.
void matchPairsRound(Child& child);

} // namespace pipkinvale
