#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::shell {

/// Adds a text field. The shell writes most texts in black, so the colour is laid over it as a tint.
Placement& addCaption(Clip& clip, const std::string& name, const Rect& box, Color color);
/// White, or ink where white would be too faint.
Color legibleOn(Color background);

} // namespace studio::shell
