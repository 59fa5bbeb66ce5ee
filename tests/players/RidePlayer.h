#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Holds the drive button until a thing to colour stands in sight, and returns it once the ride rests.
ClipPtr driveToNextThing(Child& child, const std::string& kind = "grobj");

} // namespace pipkinvale
