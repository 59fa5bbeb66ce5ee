#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::lesson {

/// What moves while a step waits for the crayon, the hand that shows the way and the friend behind the table, changes
/// pose on this beat of the lesson's 60 frames a second, so that the frames in between paint nothing.
inline constexpr Beat lessonBeat{60, 5};

/// A craft table seen from above, 1080 high. The origin is where the sketch pad rests, left of the screen's middle.
Clip tableTop();

} // namespace studio::lesson
