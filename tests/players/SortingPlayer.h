#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Waits for the confetti of a won round, admires it, and waits until it has gone and the next round may begin.
void watchRoundConfetti(Child& child, const std::string& moment = "confetti");

/// Sorts every object of the tray into the basket that shows its kind, and watches the confetti. Fails when a basket
/// refuses an object that belongs in it, or, when the child tries a wrong drop first, keeps one that does not.
void sortBasketRound(Child& child, bool tryAWrongDrop = false);

/// How alike an option looks to a target, as the child sees where each goes.
using Likeness = std::function<double(const ClipPtr& option, const ClipPtr& target)>;

/// Drags each option onto the target of its kind, and watches the confetti. With a likeness, the child drags it
/// onto the likest target and fails when that one refuses it, or, when it tries a wrong drop first, when the least
/// alike keeps it; without, it tries the targets from the likest until one takes it.
void matchPairsRound(Child& child, const Likeness& likeness = {}, bool tryAWrongDrop = false);

} // namespace pipkinvale
