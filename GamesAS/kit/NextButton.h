#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Puts the library's Next button into the bottom-right corner of the stage for as long as the scope is open.
/// Its origin is its own bottom-right corner.
ClipPtr placeNextButton(Scope& scope, Action onTap, double heightFraction = 0.12);

} // namespace pipkinvale
