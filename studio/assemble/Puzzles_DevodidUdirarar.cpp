// Fifteen vehicles, eaten by drivers beside the road.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

// Dresses four monsters in caps and has them fed vehicles in one feeding clip, which is stored
// with its music and given a cover. The eaters come from one function, so the clip and the cover
// show the same cast.
std::array<Eater, 4> eaters()
{
    return dressed({cast::Spike, cast::Sunny, cast::Berry, cast::Rosie}, {.hat = cast::cap()}, true);
}

void cook(Studio& studio)
{
    // Three places and three roadways are listed in the same order, so a change to one list
    // concerns the other.
    Clip clip = feedingClip(
        {.place = Clip::ofFrames({raised(scenery::park()), raised(scenery::desert()), raised(scenery::meadow(2))}),
         .table = {{tables::roadway(green), tables::roadway(tint(orange, 0.3)), tables::roadway(shade(green, 0.1))},
                   0.422,
                   Table::Origin::BottomEdge},
         .dish = tables::turntable(red),
         .container = {"Vehicles", 0.75},
         .foods = larder::vehicles(),
         .mostPieces = 4,
         .eaters = eaters(),
         .helpings = helpingsOf(4, 15)});
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_DevodidUdirarar_Purchase/Music/DevodidUdirararBG.mp3",
             music::backing(Tune::Race, Instrument::Saxophone));
    studio.clip("SWFandMusic/Puzzles_DevodidUdirarar_Purchase/SWF/Puzzles_DevodidUdirarar", clip);
}

const Recipe recipe{"Puzzles_DevodidUdirarar", cook};
// Shows the first eater with the eighth vehicle, so the larder needs at least eight.
const Cover cover{"Puzzle_games", "Puzzles_DevodidUdirarar",
                  [] { return puzzleCover(eaters()[0], larder::vehicles()[7]); }};

} // namespace
} // namespace studio::assemble
