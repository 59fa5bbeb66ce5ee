#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::tracing {

/// Thirteen bright patterns that cover the area, one to a frame: what tracing reveals.
Clip fills(const Rect& area);

} // namespace studio::tracing
