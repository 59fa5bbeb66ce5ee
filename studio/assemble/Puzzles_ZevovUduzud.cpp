// Twenty gummy shapes, eaten by sailors on the beach or under the sea.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Pixie, cast::Cherry, cast::Mango, cast::Spike}, {.hat = cast::sailorHat()});
}

void cook(Studio& studio)
{
    Clip clip = feedingClip(
        {.place = Clip::ofFrames({raised(scenery::beach()), raised(scenery::sea())}),
         .table = {{tables::striped(blue), tables::patterned(purple, fill(star({}, 20, 9, 5, 3), white))}, 0.406},
         .dish = tables::plate(orange),
         .container = {"Shapes", 0.65},
         .foods = shapeSweets(Sweet::Gummy),
         .eaters = eaters(),
         .helpings = helpingsOf(5, 20)});
    // The game hides its start screen at once, so there is nothing to draw on it.
    clip.add("HomeScreen", Clip());
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_ZevovUduzud_Purchase/Music/ZevovUduzudBG.mp3",
             music::backing(Tune::Seaside, Instrument::SteelDrum));
    studio.clip("SWFandMusic/Puzzles_ZevovUduzud_Purchase/SWF/Puzzles_ZevovUduzud", clip);
}

const Recipe recipe{"Puzzles_ZevovUduzud", cook};
const Cover cover{"Puzzle_games", "Puzzles_ZevovUduzud",
                  [] { return puzzleCover(eaters()[1], shapeSweets(Sweet::Gummy)[10]); }};

} // namespace
} // namespace studio::assemble
