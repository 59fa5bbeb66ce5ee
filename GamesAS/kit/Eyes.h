#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Turns an eye, which looks straight down when it is not turned, towards a point on the stage.
void lookAt(Node& eye, Point onStage);

/// On every tick, turns each child of `face` whose name contains "eye" towards the finger.
Handle rotateEyes(Scope& scope, const ClipPtr& face);

} // namespace pipkinvale
