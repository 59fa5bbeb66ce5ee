// Fifteen desserts, eaten by the kings and queens of candy land.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

// Crowns four monsters and has them fed desserts in one feeding clip, which is stored with its
// music and given a cover. Clip and cover both take their eaters from here, so the order matters
// to both.
std::array<Eater, 4> eaters()
{
    return dressed({cast::Pixie, cast::Berry, cast::Mango, cast::Frosty}, {.hat = cast::crown()});
}

void cook(Studio& studio)
{
    // A single place and a single table serve the whole clip.
    Clip clip = feedingClip({.place = raised(scenery::candyLand()),
                             .table = {{tables::striped(teal)}, 0.38, Table::Origin::BottomEdge},
                             .dish = tables::plate(pink),
                             .container = {"Dessert", 0.7},
                             .foods = larder::desserts(),
                             .mostPieces = 4,
                             .eaters = eaters(),
                             .helpings = helpingsOf(4, 15)});
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_RiduvOvaroder_Purchase/Music/RiduvOvaroderBG.mp3",
             music::backing(Tune::Circus, Instrument::MusicBox));
    studio.clip("SWFandMusic/Puzzles_RiduvOvaroder_Purchase/SWF/Puzzles_RiduvOvaroder", clip);
}

const Recipe recipe{"Puzzles_RiduvOvaroder", cook};
// Index 1 is Berry, shown with the first dessert; reordering the eaters or the larder changes the
// cover.
const Cover cover{"Puzzle_games", "Puzzles_RiduvOvaroder",
                  [] { return puzzleCover(eaters()[1], larder::desserts()[0]); }};

} // namespace
} // namespace studio::assemble
