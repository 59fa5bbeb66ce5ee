#pragma once

#include "studio/stories/Storybook.h"

/// The mini-games of the house-building story, each written onto its frame of the story clip.
namespace studio::stories::house {

void writeDigging(Storybook& book);
void writeSawing(Storybook& book);
void writeHouseParts(Storybook& book);
void writeColouring(Storybook& book);
/// In front of the house, or behind it; each thing may be set down `copies` times.
void writeGarden(Storybook& book, int copies, bool behindTheHouse);

} // namespace studio::stories::house
