#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Shows the hand and moves it from one point of the stage to another, over and over. Closing the scope hides it.
Tween glideHand(Scope& scope, const NodePtr& hand, Point from, Point to, Duration time);

/// Shows the hand on the origin of `target`, playing from its first frame.
void pointHandAt(const ClipPtr& hand, const Node& target);

} // namespace pipkinvale
