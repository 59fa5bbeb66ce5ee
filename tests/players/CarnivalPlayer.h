#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// The jar on the coin stall that shows most of the coin's colour, as a child holds a gold coin up to the jar with
/// the gold lid.
ClipPtr jarLike(const ClipPtr& coin, const Clip& stall);

/// Whether the mole of this hole stands up out of it, as a child sees one that can be whacked.
bool moleIsUp(const ClipPtr& hole);

} // namespace pipkinvale
