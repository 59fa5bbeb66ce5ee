#pragma once

#include "platform/core/Random.h"

#include <vector>

// Which character, fill and background each traced item gets. All are frame numbers.

namespace pipkinvale::tracing {

/// A character with a fill that suits it, and the backgrounds that suit neither.
struct Pair {
    int character = 1;
    int fill = 1;
    std::vector<int> forbiddenBackgrounds;
};

using PairTable = std::vector<Pair>;

/// Eight rows for each of six characters.
PairTable standardPairs();
/// Nineteen rows of three characters.
PairTable uppercasePairs();

/// Deals the rows out so that the characters take turns. Each has as many rows as the others, and they stand together.
PairTable interleaved(const PairTable& table, platform::Random& chance);

/// Picks backgrounds so that no two in a row are the same.
class BackgroundChoice {
public:
    explicit BackgroundChoice(int lowest) : m_lowest(lowest) {}

    /// Frame 1 when no other will do.
    int pick(int backgroundCount, const std::vector<int>& forbidden, platform::Random& chance);

private:
    int m_lowest;
    int m_previous = 0;
};

} // namespace pipkinvale::tracing
