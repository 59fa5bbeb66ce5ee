#pragma once

#include "tests/players/StoryPlayer.h"

#include <array>

namespace pipkinvale {

/// Taps stars that float by on the screen, one after another, waiting for each to fly into the bar.
void collectStars(Child& child, int count);

/// Carries each rock of the set that shows to the cart of its colour, set after set, until the confetti.
/// The screenshots are named after `moment`.
void countRocks(Child& child, const std::string& moment = "rocks");

/// Watches which lights come on, by how they grow lighter, in which order, and taps them in that order; twice.
void copyLights(Child& child);

/// Picks up each piece of clothing and carries it to the monster that wears nothing of its colour yet.
void dressMonsters(Child& child);

/// Opens each category of the flag in turn and taps the option at that place in its column, counted from the top
/// (0 leaves it alone), then the tick.
void designFlag(Child& child, const std::array<int, 4>& choices);

/// The flag step, known by its column of parts, played with those choices.
StoryGame flagDesign(const std::array<int, 4>& choices);

/// From the first scene to the victory.
void playMoonStory(Child& child);

} // namespace pipkinvale
