#pragma once

#include "studio/stories/Storybook.h"

/// The four mini-games of the sports day, each written onto its frame of the story clip.
namespace studio::stories::sportsday {

void writeRelay(Storybook& book);
void writeBasketball(Storybook& book);
void writeFruitRun(Storybook& book);
void writeTugOfWar(Storybook& book);

} // namespace studio::stories::sportsday
