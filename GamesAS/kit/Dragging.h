#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// What happens when the child carries a thing to the place where it belongs.
struct Carry {
    /// The thing has arrived when their boxes overlap at the release.
    NodePtr target;
    /// Each may be empty.
    Action onLift;
    /// The thing stays where it was dropped, and takes no more presses.
    Action onArrive;
    /// The thing is back where it was picked up, and can be tried again.
    Action onMiss;
};

/// Lets the child drag `thing`, which comes to the top of its parent, until it arrives or the scope closes.
void dragToTarget(Scope& scope, const ClipPtr& thing, Carry carry);

} // namespace pipkinvale
