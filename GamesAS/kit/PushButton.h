#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The button shows its frame 2 while it is held, and its frame 1 otherwise.
void armButton(Scope& scope, const ClipPtr& button, Action onTap);

} // namespace pipkinvale
