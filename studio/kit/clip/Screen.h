#pragma once

#include "studio/kit/clip/Clip.h"

// Clips that fill the screen, and have their origin in its middle.

namespace studio {

/// The widest screen.
inline constexpr Rect wholeScreen{-1280, -540, 2560, 1080};

/// A clip that measures `wholeScreen` on every frame, so that scaling it to the screen's height is exact.
Clip screenClip(int frames = 1);
/// The same, with one of the scenery's places behind everything.
Clip screenClip(const Clip& place, int frames = 1);
/// Only the place, which measures as it did.
Clip aboutMiddle(const Clip& place);

} // namespace studio
