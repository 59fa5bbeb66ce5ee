/*
 * Draws the three pattern items first, then mends the choices so that all three differ, and picks
 * the gaps last.
 */
#include "GamesAS/matching/PatternRule.h"

namespace pipkinvale::matching {
namespace {

constexpr int firstItem = 2;
/// The rounds after the start that leave two neighbours empty.
constexpr int easyRounds = 5;

// Draws until the item is neither `a` nor `b`, which ends only if the range holds a third item.
int drawOtherThan(platform::Random& random, int lastItem, int a, int b)
{
    int item = 0;
    do
        item = random.range(firstItem, lastItem);
    while (item == a || item == b);
    return item;
}

} // namespace

PatternRound drawPattern(platform::Random& random, int lastItem, int roundsWon)
{
    PatternRound round;
    const int a = random.range(firstItem, lastItem);
    const int b = random.range(firstItem, lastItem);
    int c = random.range(firstItem, lastItem);
    while (a == b && c == a)
        c = random.range(firstItem, lastItem);
    round.slots = {a, b, c, a, b, c};

    // For 2, 2, 3 the second choice is replaced, giving {2, 4, 3} when 4 is drawn.
    round.choices = {a, b, c};
    if (c == a || c == b)
        round.choices[2] = drawOtherThan(random, lastItem, a, b);
    else if (a == b)
        round.choices[1] = drawOtherThan(random, lastItem, a, c);

    const int first = random.range(0, slotCount - 1);
    int second = 0;
    if (roundsWon < easyRounds) {
        second = first == slotCount - 1 ? first - 1 : first + 1;
    } else {
        second = random.range(0, slotCount - 1);
        // Slots 3 to 5 cover all three columns, so a redraw can succeed: with first 4 and second 1
        // it ends on 3 or 5.
        while (second % patternLength == first % patternLength)
            second = random.range(patternLength, slotCount - 1);
    }
    round.gaps = {first, second};
    return round;
}

} // namespace pipkinvale::matching
