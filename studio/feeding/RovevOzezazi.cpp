// The numbers to twenty as chocolate biscuits, eaten at a birthday party.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Spike, cast::Plum, cast::Pixie, cast::Mango}, {.hat = cast::partyHat(blue)}, true);
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games036_New_Purchase/";
    // The position is the item number and the value the numeral shown, so item 0 is an 11.
    // Together with helpings of five this decides who eats what: the first monster gets 11, 17,
    // 18, 19 and 20, the second 2, 4, 10, 15 and 16. Every numeral from 1 to 20 must stay in the
    // list exactly once.
    const std::vector byItemNumber{11, 17, 18, 19, 20, 2, 4, 10, 15, 16, 6, 8, 9, 13, 14, 1, 3, 5, 7, 12};
    Clip clip = feedingClip({.place = keepingBeat(scenery::partyRoom()),
                             .table = {{tables::patterned(yellow, fill(circle({}, 20), white))}, 0.4},
                             .dish = tables::plate(pink),
                             .container = {"Numbers", 0.6},
                             .foods = numberSweets(Sweet::ChocolateBiscuit, byItemNumber),
                             .eaters = eaters(),
                             .helpings = helpingsOf(5, 20)});
    addMusic(studio, clip, folder + "Music/RovevOzezaziBG.mp3", music::backing(Tune::Parade, Instrument::Xylophone));
    studio.clip(folder + "SWF/RovevOzezazi", clip);
}

const Recipe recipe{"RovevOzezazi", cook};
// A list of one numeral gives a single sweet, hence [0]. The 3 is among the last monster's own
// helping.
const Cover cover{"Puzzles_games", "RovevOzezazi",
                  [] { return feedingCover(eaters()[3], numberSweets(Sweet::ChocolateBiscuit, {3})[0]); }};

} // namespace
} // namespace studio::feeding
