#pragma once

#include "platform/core/Random.h"

#include <vector>

// Which character, fill and background each traced item gets. All are frame numbers.

namespace pipkinvale::tracing {

/// A character with a fill that suits it.
struct Pair {
    int character = 1;
    int fill = 1;
    /// The backgrounds that must not be shown with them.
    std::vector<int> NegateBG;
};

using PairTable = std::vector<Pair>;

/// Eight rows for each of six characters.
PairTable standardPairs();
/// Nineteen rows of three characters.
PairTable uppercasePairs();

/// Deals the rows out so that the characters take turns. Each has as many rows as the others, and they stand together.
PairTable ShuffleArray_withNegateBG2(const PairTable& table, platform::Random& chance);

/// Picks backgrounds so that no two in a row are the same.
class BackgroundChoice {
public:
    explicit BackgroundChoice(int lowest) : m_lowest(lowest) {}

    /// From the lowest frame up to `no_Of_Bg`, or frame 1 when none of them will do.
    int pick(int no_Of_Bg, const std::vector<int>& forbidden, platform::Random& chance);

private:
    int m_lowest;
    /// The one picked last.
    int m_bg = 0;
};

} // namespace pipkinvale::tracing
