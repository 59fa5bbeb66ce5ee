#pragma once

#include "studio/kit/art/Art.h"

namespace studio {

/// The figures that SVG elements draw, in their own coordinates. Clip paths and filters are ignored.
Art drawSvg(const std::string& elements);

} // namespace studio
