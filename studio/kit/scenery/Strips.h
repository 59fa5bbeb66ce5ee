#pragma once

#include "studio/kit/art/Art.h"

/// Scenery for the rows of strips that scroll past without end. A game lays a row's strips side by side, each a
/// little over the one before, in an order of its own: so whatever crosses a strip's left or right edge is alike in
/// every strip of the row, and all else stands clear of the edges.
namespace studio::scenery {

/// Hills from x = 0 to `width`, filled down to y = 1080, whose line meets the edges level at the same height in every
/// variant: a little above `top`.
Art stripHills(Color color, double top, double swell, int variant, double width);

} // namespace studio::scenery
