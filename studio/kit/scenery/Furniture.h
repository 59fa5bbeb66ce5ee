#pragma once

#include "studio/kit/art/Art.h"

// What the indoor places are furnished with.

namespace studio::scenery {

inline constexpr Color steel = Color::rgb(0xC9CEE0);

// These stand on their origin.
Art cupboard(Color color, int doors);
Art cooker();
Art fridge(Color color);
Art sofa(Color color);
Art bed(Color color);
Art bathtub();
Art washbasin();

/// Hangs along the top of the whole frame.
Art awning(Color color);
/// Centred.
Art blackboard();

} // namespace studio::scenery
