#pragma once

#include "studio/kit/cast/Build.h"

/// A monster's features, in their places on the body at rest.
namespace studio::cast::face {

/// Everything of the eyes but the pupils.
Art eyes(const Build& build, Eyes look);
Art pupils(const Build& build, Eyes look);
Art cheeks(const Build& build);
/// Hangs from the origin, which is the middle of the upper lip.
Art mouth(const Build& build, Mouth shape);
/// How far below the upper lip the middle of the open mouth lies.
double throatDepth(const Build& build);

} // namespace studio::cast::face
