#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::coloring {

/// Replaces each stroke layer of the surface with a shape that looks the same. A layer is quick to add to, but slow
/// to turn and to scale, which is all that happens to the lines of a finished part.
void dryInkOn(const ClipPtr& surface);

} // namespace pipkinvale::coloring
