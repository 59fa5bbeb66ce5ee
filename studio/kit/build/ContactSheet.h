#pragma once

#include "studio/kit/art/Art.h"

// Labelled grids for looking at art, as PNG files' bytes. They are drawn by the platform, just as the app would.

namespace studio {

struct SheetOptions {
    /// The path of a child, which may start with an exported symbol. Empty: the root.
    std::string part;
    /// How many frames, evenly spread. By default all, up to a dozen.
    std::optional<int> frames;
    /// Each named child, hidden ones too, in place of the frames.
    bool children = false;
    /// What a cell shows, in the clip's coordinates. By default all that there is.
    std::optional<Rect> view;
};

std::string clipSheet(const std::string& clipFile, const SheetOptions& options);

std::string artSheet(const std::vector<std::pair<std::string, Art>>& pictures);

} // namespace studio
