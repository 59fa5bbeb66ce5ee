#pragma once

#include "platform/raster/PixelRect.h"

#include <vector>

namespace platform {

/// The pixels that any of `boxes` covers, as boxes that do not overlap, from top to bottom. Each box is first grown
/// out to the grid of `cell`, which keeps the bands few: boxes whose edges nearly line up share their rows.
std::vector<PixelRect> unionOf(const std::vector<PixelRect>& boxes, int cellWidth = 1, int cellHeight = 1);

} // namespace platform
