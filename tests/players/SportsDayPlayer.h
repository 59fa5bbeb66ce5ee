#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Taps as the nearest hurdle comes close enough for the runner to sail over it.
void jumpNextHurdle(Child& child);
/// Waits for the beam's marker to come into the middle zone, and taps.
void stopBeamInTheMiddle(Child& child);
/// A quick stroke across the middle of the screen: +1 to the right, -1 to the left, 0 upwards.
void swipe(Child& child, int direction);

} // namespace pipkinvale
