#pragma once

#include "studio/stories/Storybook.h"

/// Each writes its frames of the birthday story.
namespace studio::stories::birthday {

/// Plum and Mango remember the day, and wrap a present.
void writeAtHome(Storybook& book);
/// They carry it to her house, and decorate her room.
void writeAtRosies(Storybook& book);
/// They make a cake and a card, and Rosie comes home.
void writeSurprise(Storybook& book);

} // namespace studio::stories::birthday
