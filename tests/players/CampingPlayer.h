#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Strokes up the zip of "dino1" or "dino2" until its sleeping bag is closed.
void zipUp(Child& child, const std::string& group);

} // namespace pipkinvale
