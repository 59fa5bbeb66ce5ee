#pragma once

#include "shell/shared/Prelude.h"

// The tick with which the child says that a decoration is finished.

namespace pipkinvale::stories {

/// As it looks before it takes a tap.
void dimTick(const ClipPtr& tick);
/// Does nothing to a tick that is lit already.
void lightTick(Scope& scope, const ClipPtr& tick, Action onTap);

} // namespace pipkinvale::stories
