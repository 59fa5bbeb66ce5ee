#pragma once

#include "platform/core/Random.h"

#include <array>

namespace pipkinvale::matching {

/// Six slots hold a pattern of three items twice over; slot s stands in column s % 3.
inline constexpr int slotCount = 6;
inline constexpr int patternLength = 3;

/// One round of pattern completion. Items are the frames of a slot, from 2 to the last; frame 1 is empty.
struct PatternRound {
    /// What each slot shows when the pattern is whole.
    std::array<int, slotCount> slots{};
    /// The three different items that the child may drag, every item of the pattern among them.
    std::array<int, patternLength> choices{};
    /// The two empty slots, from 0; never in the same column.
    std::array<int, 2> gaps{};
};

/// Draws the pattern (AAB, ABA, ABB or ABC, never AAA) and its choices from items 2 to `lastItem`, which must be at
/// least 4, and empties two slots: neighbours while `roundsWon` is 4 or less, anywhere in two columns after that.
PatternRound drawPattern(platform::Random& random, int lastItem, int roundsWon);

} // namespace pipkinvale::matching
