#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Taps stars that float by on the screen, one after another, waiting for each to fly into the bar.
void collectStars(Child& child, int count);

} // namespace pipkinvale
