#pragma once

#include "studio/kit/art/Art.h"

// One frame of a symbol, read without the display list, which is for one thread only.

namespace studio {

/// As the app measures a fresh instance that was sent to this frame.
Rect boundsOf(const platform::Symbol& symbol, int frame, const Matrix& matrix = {});

/// What such an instance shows.
Art stillOf(const platform::Symbol& symbol, int frame);

/// Throws, naming `what`, unless the frames lie in order within 1 to `frameCount`.
void requireFrames(const std::string& what, int first, int last, int frameCount);

} // namespace studio
