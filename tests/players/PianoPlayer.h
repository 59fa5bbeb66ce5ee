#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Where a finger presses a key, counted from 1.
Point pianoKey(int number);
/// From back to front.
std::vector<ClipPtr> animalsInTheAir();
/// Taps a key and waits until its animal is clear of the keyboard.
ClipPtr throwAnimal(Child& child, int key);

} // namespace pipkinvale
