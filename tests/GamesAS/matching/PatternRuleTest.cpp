/*
 * Patterns are drawn in large numbers and checked against rules that must hold for any draw, while
 * sets gather what came up to show that the full variety is reached.
 */
#include "GamesAS/matching/PatternRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pipkinvale::matching {
namespace {

constexpr int draws = 2000;

TEST(PatternRule, APatternIsNeverOneItemThriceAndItsChoicesHoldEveryItemOfItOnce)
{
    platform::Random random(7);
    for (const int lastItem : {4, 6}) {
        std::set<std::string> shapes;
        for (int draw = 0; draw < draws; ++draw) {
            // The rounds won run from 0 to 9, so early and late rounds are both drawn.
            const PatternRound round = drawPattern(random, lastItem, draw % 10);
            const auto& s = round.slots;
            EXPECT_FALSE(s[0] == s[1] && s[1] == s[2]);
            EXPECT_TRUE(std::equal(s.begin(), s.begin() + 3, s.begin() + 3));
            const std::set<int> choices(round.choices.begin(), round.choices.end());
            EXPECT_EQ(choices.size(), 3u);
            for (int item : s) {
                EXPECT_TRUE(choices.contains(item));
                EXPECT_GE(item, 2);
                EXPECT_LE(item, lastItem);
            }
            // The letters stand for the second and third slots as compared with the first. AAB
            // therefore reads "AC", since its third slot equals neither of the others.
            shapes.insert(std::string{s[1] == s[0] ? 'A' : 'B', s[2] == s[0] ? 'A' : s[2] == s[1] ? 'B' : 'C'});
        }
        // AAB, ABA, ABB and ABC all come up.
        EXPECT_EQ(shapes, (std::set<std::string>{"AC", "BA", "BB", "BC"}));
    }
}

TEST(PatternRule, TheFirstFiveRoundsEmptyNeighboursAndLaterOnesAnyTwoColumns)
{
    platform::Random random(11);
    std::set<int> laterSeconds;
    for (int draw = 0; draw < draws; ++draw) {
        const int roundsWon = draw % 8;
        const auto [first, second] = drawPattern(random, 5, roundsWon).gaps;
        // Six slots lie in two rows of three, so the remainder by 3 is the column: slots 2 and 3
        // are in columns 2 and 0.
        EXPECT_NE(first % 3, second % 3);
        if (roundsWon <= 4)
            EXPECT_EQ(second, first == 5 ? 4 : first + 1) << first;
        else
            laterSeconds.insert(second);
    }
    EXPECT_EQ(laterSeconds.size(), 6u);
}

} // namespace
} // namespace pipkinvale::matching
