// The alphabet as iced biscuits, eaten by the scholars of a classroom.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Berry, cast::Cherry, cast::Spike, cast::Plum}, {.hat = cast::scholarsCap()}, true);
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games035_New_Purchase/";
    // Helpings of seven give 7, 7, 7 and 5, the last being items 21 to 25, so letterSweets() must
    // yield at least 26 foods. The table measures 0.4 of the height, 432, but only the 340 below
    // the table's edge are drawn; the rest is touch area. With mostPieces at 5, no letter is cut
    // into more than five.
    Clip clip = feedingClip({.place = keepingBeat(scenery::classroom()),
                             .table = {{tables::wooden(tint(blue, 0.7))}, 0.4},
                             .dish = tables::plate(yellow),
                             .container = {"Alphabets", 0.7},
                             .foods = letterSweets(Sweet::Biscuit),
                             .mostPieces = 5,
                             .eaters = eaters(),
                             .helpings = helpingsOf(7, 26)});
    addMusic(studio, clip, folder + "Music/RorizOroridaziBG.mp3",
             music::backing(Tune::Playground, Instrument::Glockenspiel));
    studio.clip(folder + "SWF/RorizOroridazi", clip);
}

const Recipe recipe{"RorizOroridazi", cook};
const Cover cover{"Puzzles_games", "RorizOroridazi",
                  [] { return feedingCover(eaters()[0], letterSweets(Sweet::Biscuit)[7]); }};

} // namespace
} // namespace studio::feeding
