#pragma once

#include "studio/kit/cast/Cast.h"

namespace studio::coloring::monsters {

/// A member's trunk with its horns, clothes and hat, but no face. The colours only tell the regions apart.
Art dressedTrunk(cast::Member member);

} // namespace studio::coloring::monsters
