#pragma once

#include "studio/kit/scenery/Scenery.h"

namespace studio::scenery {

/// A pattern across the whole frame, as one region.
Path wallpaper(Pattern pattern);

} // namespace studio::scenery
