#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::shell {

/// The home screen's clock. What moves there at rest keeps one beat of five frames at 60 a second, changing twelve
/// times a second as a cartoon on twos does, so that four frames in five change nothing and paint nothing, while a
/// touch still answers on every frame.
inline constexpr Beat homeBeat{60, 5};

} // namespace studio::shell
