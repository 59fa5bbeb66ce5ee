#pragma once

#include "studio/stories/Storybook.h"

/// Each writes its frames of the moon story.
namespace studio::stories::moon {

/// Through space in the rocket, collecting stars, and down onto the moon.
void writeFlight(Storybook& book);

} // namespace studio::stories::moon
