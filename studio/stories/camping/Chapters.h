#pragma once

#include "studio/stories/Storybook.h"

/// Each writes its frames of the camping story.
namespace studio::stories::camping {

/// The campers arrive, pitch the tent and build a fire.
void writeDay(Storybook& book);
/// They sing, roast marshmallows and have supper.
void writeEvening(Storybook& book);
/// The dinosaurs come out, and are put to bed.
void writeNight(Storybook& book);

} // namespace studio::stories::camping
