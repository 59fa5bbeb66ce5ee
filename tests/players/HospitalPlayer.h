#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Opens the ambulance, wheels its wheelchair to the shining place by the door, and follows the hand in.
void enterHospital(Child& child);

} // namespace pipkinvale
