#pragma once

#include "platform/motion/Beat.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// A hand that shows the way is ambient motion: it moves only on every this many frames of the stage, the beat on
/// which the art of a game that waits for a touch changes too.
inline constexpr int hintBeat = platform::waitingBeat;

/// Shows the hand and moves it from one point of the stage to another, over and over, on the hint's beat. Closing the
/// scope hides it.
Tween glideHand(Scope& scope, const NodePtr& hand, Point from, Point to, Duration time);

/// Shows the hand on the origin of `target`, playing from its first frame.
void pointHandAt(const ClipPtr& hand, const Node& target);

} // namespace pipkinvale
