#pragma once

#include "tests/support/Child.h"

#include <limits>

namespace pipkinvale {

/// Taps the sky, and waits for each marked spot of the site to be dug, up to that many of them.
void digHoles(Child& child, int holes = std::numeric_limits<int>::max());
/// Drags the saw onto each log once it lies still.
void sawLogs(Child& child, int logs = 4);
/// Opens the category and taps its option of that number, once the column has arrived.
void chooseOption(Child& child, int category, int number);
/// Rubs back and forth over the plain house until it is all coloured.
void rubHouse(Child& child);
/// Opens the category, and drags that option onto the lawn at a point given in fractions of the screen.
void setDown(Child& child, int category, int number, Point onScreen);

} // namespace pipkinvale
