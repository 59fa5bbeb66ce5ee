#pragma once

#include "studio/kit/art/Art.h"

namespace studio::shell {

struct LogoLetter {
    /// Its origin is on the baseline.
    Art art;
    Point spot;
};

/// The app's name in bouncing letters, about 1200 wide, centred on x = 0 with its baseline near y = 0.
std::vector<LogoLetter> logoLetters();
/// The same, small and centred, for the corner of a photo.
Art watermark();

/// The mascot, a smiling pip that stands on the origin and is 200 high.
Art pip();
/// The two leaves that grow from the origin.
Art sprout();

} // namespace studio::shell
