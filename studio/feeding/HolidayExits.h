#pragma once

#include "studio/feeding/Eater.h"

namespace studio::feeding {

/// The act with which each of the four holiday monsters leaves, labelled for its own noises.
Clip holidayExit(int monsterNumber, const Eater& eater);

} // namespace studio::feeding
