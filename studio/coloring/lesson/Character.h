#pragma once

#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {

/// The clip that the child draws on frame 1, and whose timeline is the finale, at 60 frames a second.
Clip character(const Drawing& drawing);
/// The finished drawing in its colours.
Art finished(const Drawing& drawing);

} // namespace studio::lesson
