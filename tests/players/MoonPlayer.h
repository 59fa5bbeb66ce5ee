#pragma once

#include "tests/support/Child.h"

#include <array>

namespace pipkinvale {

/// Taps stars that float by on the screen, one after another, waiting for each to fly into the bar.
void collectStars(Child& child, int count);

/// Carries each rock of the set that shows to the cart of its colour, set after set, until the confetti.
/// The screenshots are named after `moment`.
void countRocks(Child& child, const std::string& moment = "rocks");

/// Watches which lights come on, in which order, and taps them in that order; twice.
void copyLights(Child& child);

/// Carries each piece of clothing to the monster that does not yet wear one of its kind.
void dressMonsters(Child& child);

/// Opens each category of the flag in turn and taps its option of that number (0 leaves it alone), then the tick.
void designFlag(Child& child, const std::array<int, 4>& choices);

/// From the first scene to the victory.
void playMoonStory(Child& child);

} // namespace pipkinvale
