// The numbers to ten as striped candy, eaten at the fair.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Cherry, cast::Cocoa, cast::Rosie, cast::Sunny}, {.hat = cast::partyHat(purple)}, true);
}

void cook(Studio& studio)
{
    // The helpings deal out 1 to 10 with each number in just one list: 2 + 2 + 3 + 3 = 10. They
    // are written out by hand, so when the numbers in foods change, these lists have to follow.
    // firstItem is 1 because the numbers start there rather than at nought.
    Clip clip = feedingClip({.place = Clip::ofFrames({raised(scenery::fairground()), raised(scenery::fairground(1)),
                                                      raised(scenery::fairground(2))}),
                             .table = {{tables::striped(yellow), tables::striped(blue), tables::striped(pink)},
                                       0.445,
                                       Table::Origin::BottomEdge},
                             .dish = tables::plate(purple),
                             .container = {"Numbers", 0.5, 0.95},
                             .foods = numberSweets(Sweet::CandyCane, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                             .firstItem = 1,
                             .mostPieces = 4,
                             .eaters = eaters(),
                             .helpings = {{{2, 5}, {1, 9}, {3, 6, 8}, {4, 7, 10}}}});
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_RovevOzezazi_Purchase/Music/RovevOzezaziBG.mp3",
             music::backing(Tune::Workshop, Instrument::Organ));
    studio.clip("SWFandMusic/Puzzles_RovevOzezazi_Purchase/SWF/Puzzles_RovevOzezazi", clip);
}

const Recipe recipe{"Puzzles_RovevOzezazi", cook};
// Asking for sweets with the one number 5 gives a list whose entry 0 is the five, so this doesn't
// depend on the list that cook uses. The eater is the second, index 1.
const Cover cover{"Puzzle_games", "Puzzles_RovevOzezazi",
                  [] { return puzzleCover(eaters()[1], numberSweets(Sweet::CandyCane, {5})[0]); }};

} // namespace
} // namespace studio::assemble
