#pragma once

#include "studio/tracing/dots/Subject.h"

namespace studio::dots {

/// The subject as it waits to be joined, and as it is once awake.
Art asleep(const Subject& subject);
Art awake(const Subject& subject);

/// The finishing animation, with the labels that cue its sounds. `placing` takes the subject onto the screen.
Clip comingAlive(const Subject& subject, const Matrix& placing);

} // namespace studio::dots
