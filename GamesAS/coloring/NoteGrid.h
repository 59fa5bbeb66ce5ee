#pragma once

#include "platform/geometry/Geometry.h"

#include <string>

namespace pipkinvale::coloring {

/// The file name of the note at a point of the musical canvas: seven columns from C to B, in three rows that rise by
/// an octave each. The last column has no right edge. Empty for a point exactly between two cells.
std::string noteAt(platform::Point point, platform::Size canvas);

} // namespace pipkinvale::coloring
