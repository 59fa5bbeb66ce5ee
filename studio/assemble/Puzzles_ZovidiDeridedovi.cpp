// Twenty vegetables, eaten by gardeners where they grew.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Mango, cast::Cherry, cast::Plum, cast::Cocoa}, {.hat = cast::strawHat()}, true);
}

void cook(Studio& studio)
{
    // Five for each of the four eaters makes 20, which goes with the vegetables in foods; a longer
    // or shorter larder needs another count here. The two farm frames differ by their argument.
    Clip clip = feedingClip(
        {.place = Clip::ofFrames({raised(scenery::farm()), raised(scenery::garden()), raised(scenery::farm(1))}),
         .table = {{tables::gingham(orange)}, 0.394, Table::Origin::BottomEdge},
         .dish = tables::board(),
         .container = {"Vegetables", 0.7},
         .foods = larder::vegetables(),
         .eaters = eaters(),
         .helpings = helpingsOf(5, 20)});
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_ZovidiDeridedovi_Purchase/Music/ZovidiDeridedoviBG.mp3",
             music::backing(Tune::Farmyard, Instrument::Harmonica));
    studio.clip("SWFandMusic/Puzzles_ZovidiDeridedovi_Purchase/SWF/Puzzles_ZovidiDeridedovi", clip);
}

const Recipe recipe{"Puzzles_ZovidiDeridedovi", cook};
// Index 14 takes the fifteenth vegetable, so the larder must hold at least that many, and a change
// in its order changes the cover.
const Cover cover{"Puzzle_games", "Puzzles_ZovidiDeridedovi",
                  [] { return puzzleCover(eaters()[2], larder::vegetables()[14]); }};

} // namespace
} // namespace studio::assemble
