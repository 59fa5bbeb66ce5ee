/*
 * Holds the tables of characters with their fills and unsuitable backgrounds, and the random
 * choices made from them. The game shuffles or deals a table once, walks through it item by item,
 * and passes the present row's `NegateBG` to `BackgroundChoice`.
 */
#include "GamesAS/tracing/Variety.h"

#include <algorithm>

namespace pipkinvale::tracing {

// clang-format off
PairTable standardPairs()
{
    // The row {1, 8, {4, 5, 10, 11}} is character 1 with fill 8, barred from backgrounds 4, 5, 10
    // and 11. Some rows appear twice, which brings each character to the eight rows that even
    // dealing needs.
    return {
        {1, 8, {4, 5, 10, 11}}, {1, 9, {4, 5, 10, 11}}, {1, 10, {4, 5, 10, 11}},
        {1, 11, {4, 5, 10, 11}}, {1, 13, {4, 5, 8, 9}}, {1, 8, {4, 5, 10, 11}},
        {1, 9, {4, 5, 10, 11}}, {1, 10, {4, 5, 10, 11}},
        {2, 1, {8, 9, 10, 11}}, {2, 2, {4, 5, 8, 9, 10, 11}}, {2, 3, {4, 5, 6, 7, 8, 9, 10, 11}},
        {2, 4, {2, 3, 4, 5, 8, 9, 10, 11}}, {2, 5, {4, 5, 8, 9, 10, 11}}, {2, 6, {4, 5, 8, 9, 10, 11}},
        {2, 7, {4, 5, 8, 9, 10, 11}}, {2, 12, {2, 3, 8, 9, 10, 11}},
        {3, 1, {6, 7, 10, 11}}, {3, 2, {4, 5, 6, 7, 10, 11}}, {3, 7, {10, 11}},
        {3, 8, {10, 11}}, {3, 9, {10, 11}}, {3, 10, {10, 11}},
        {3, 11, {10, 11}}, {3, 12, {2, 3, 4, 5}},
        {4, 3, {4, 5, 6, 7, 10, 11}}, {4, 4, {2, 3, 4, 5, 10, 11}}, {4, 5, {4, 5, 10, 11}},
        {4, 12, {2, 3, 4, 5, 10, 11}}, {4, 13, {8, 9, 10, 11}}, {4, 3, {4, 5, 6, 7, 10, 11}},
        {4, 4, {2, 3, 4, 5, 10, 11}}, {4, 5, {4, 5, 10, 11}},
        {5, 3, {4, 5, 6, 7, 10, 11}}, {5, 4, {2, 3, 4, 5, 10, 11}}, {5, 5, {4, 5, 10, 11}},
        {5, 12, {2, 3, 4, 5, 10, 11}}, {5, 13, {8, 9, 10, 11}}, {5, 3, {4, 5, 6, 7, 10, 11}},
        {5, 12, {2, 3, 4, 5, 10, 11}}, {5, 13, {8, 9, 10, 11}},
        {6, 1, {6, 7, 8, 9, 10, 11}}, {6, 2, {4, 5, 8, 9, 10, 11}}, {6, 3, {4, 5, 8, 9}},
        {6, 4, {2, 3, 4, 5, 8, 9}}, {6, 5, {4, 5, 8, 9}}, {6, 6, {4, 5, 8, 9, 10, 11}},
        {6, 7, {8, 9, 10, 11}}, {6, 12, {2, 3, 4, 5, 8, 9}},
    };
}

PairTable uppercasePairs()
{
    // The characters have 4, 6 and 9 rows, so this table suits the plain order. Dealt in turns,
    // the shortest group would run out and `at` would throw.
    return {
        {1, 1, {4}}, {1, 4, {4}}, {1, 5, {3, 4, 9}},
        {1, 6, {3, 4, 9}},
        {2, 3, {3, 4, 9}}, {2, 4, {3, 9}}, {2, 6, {3, 9}},
        {2, 7, {3, 4, 6, 8, 9}}, {2, 8, {1, 3, 4, 5, 7, 9}}, {2, 10, {3, 4, 9}},
        {3, 1, {3, 9}}, {3, 2, {3, 9}}, {3, 3, {3, 4, 9}},
        {3, 4, {3, 9}}, {3, 5, {3, 9}}, {3, 7, {3, 4, 6, 8, 9}},
        {3, 8, {1, 3, 4, 5, 7, 9}}, {3, 9, {1, 3, 4, 5, 7, 9}}, {3, 10, {3, 4, 9}},
    };
}
// clang-format on

PairTable ShuffleArray_withNegateBG2(const PairTable& table, platform::Random& chance)
{
    std::vector<PairTable> groups;
    for (const Pair& row : table) {
        // A change of character opens a new group, so a character whose rows were scattered would
        // end up with several.
        if (groups.empty() || groups.back().back().character != row.character)
            groups.emplace_back();
        groups.back().push_back(row);
    }
    chance.shuffle(groups);
    // Rows trade places within their own group, which leaves every group with a single character.
    for (PairTable& group : groups)
        for (std::size_t place = group.size(); place-- > 0;)
            std::swap(group[place], group[std::size_t(chance.range(0, int(group.size()) - 1))]);

    PairTable dealt;
    // With 48 rows in 6 groups, i = 13 takes place 2 of group 1. Neighbours come from different
    // groups, even where the last row is followed by the first again.
    for (std::size_t i = 0; i < table.size(); ++i)
        dealt.push_back(groups[i % groups.size()].at(i / groups.size()));
    return dealt;
}

int BackgroundChoice::pick(int no_Of_Bg, const std::vector<int>& forbidden, platform::Random& chance)
{
    std::vector<int> candidates;
    // With a lowest frame of 2, five backgrounds, 4 and 5 forbidden and 2 shown last, 3 alone
    // remains.
    for (int frame = m_lowest; frame <= no_Of_Bg; ++frame)
        if (frame != m_bg && std::ranges::count(forbidden, frame) == 0)
            candidates.push_back(frame);
    // The fallback is not stored in `m_bg`, so the next pick still avoids the background chosen
    // before it.
    if (candidates.empty())
        return 1;
    return m_bg = chance.pick(candidates);
}

} // namespace pipkinvale::tracing
