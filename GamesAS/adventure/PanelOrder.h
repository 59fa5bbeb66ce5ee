#pragma once

#include "platform/core/Random.h"

#include <vector>

namespace pipkinvale::adventure {

/// The order of the number journey's panels after the first ten: drawn from groups of panel numbers so that two
/// panels of one group never follow each other while another group still holds panels, once every other group has
/// been drawn since it ran dry. What is left of the last group follows in a random order.
std::vector<int> drawPanelOrder(std::vector<std::vector<int>> groups, platform::Random& random);

} // namespace pipkinvale::adventure
