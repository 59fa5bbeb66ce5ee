#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::shell {

/// The home screen's clock. What moves there at rest keeps one beat of three frames at 60 a second, so that two frames
/// in three change nothing and paint nothing, while a touch still answers on every frame.
inline constexpr Beat homeBeat{60, 3};

} // namespace studio::shell
