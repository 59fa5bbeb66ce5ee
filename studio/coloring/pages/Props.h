#pragma once

#include "studio/coloring/pages/Sketch.h"

/// What the scenes of the coloring pages share. A scene lies between (0, 0) and `sheetSize`.
namespace studio::coloring::pages {

inline constexpr platform::Size sheetSize{1120, 880};

/// Centred on the origin.
Path sheet();
/// A scene, moved onto the sheet.
Sketch centred(const Sketch& scene);
/// Counted from 0, for a button such as "o_1".
std::size_t pageIndexOf(const std::string& button);

// Each reaches across the sheet and down to its foot.
Sketch sky();
/// Its crest wanders from `left` to `right`.
Sketch hill(double left, double right, double swell = 70);
Sketch water(double top, double shift = 0);
Sketch flatGround(double top);

// Centred on the origin.
Sketch sun();
Sketch moon();
Sketch cloud();
Sketch twinkle();
Sketch bubble(double radius);
Sketch wheel(double radius);
Sketch littleFish();

// Standing on the origin.
Sketch flower();
Sketch tulip();
Sketch tuft();
Sketch appleTree();
Sketch palm();
Sketch pine();
Sketch toadstool();
Sketch seaweed();

} // namespace studio::coloring::pages
