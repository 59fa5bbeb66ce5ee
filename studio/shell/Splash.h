#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::shell {

/// Two seconds at 60 frames a second, in its child `splash`: a pip falls, sprouts, and the app's name springs up.
Clip splashScreen();

} // namespace studio::shell
