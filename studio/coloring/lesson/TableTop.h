#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::lesson {

/// A craft table seen from above, 1080 high. The origin is where the sketch pad rests, left of the screen's middle.
Clip tableTop();

} // namespace studio::lesson
