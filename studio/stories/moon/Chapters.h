#pragma once

#include "studio/stories/Storybook.h"

/// Each writes its frames of the moon story.
namespace studio::stories::moon {

/// Moon rocks carried to their carts, set after set; the first round or the second.
void writeRockCounting(Storybook& book, int round);
/// A cart heaped with that many moon rocks of its colour, as the rock counting fills it.
Art cartOfRocks(Color color, int rocks);
/// The whole story, frame by frame.
void writeJourney(Storybook& book);
/// A flag of the child's own design, and then planted on the moon.
void writeFlagMaking(Storybook& book);
/// Both monsters dress for a walk on the moon.
void writeDressing(Storybook& book);
/// Two of the things that they put on, as a thought.
Art spaceClothes();
/// The copying of lights, at the rocket's panel, in two rounds.
void writeLightCopying(Storybook& book);
/// Through space in the rocket, collecting stars, and down onto the moon.
void writeFlight(Storybook& book);

} // namespace studio::stories::moon
