// The alphabet as gummy sweets, eaten by the wizards of the woods.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

// Both cook and the cover call this, so a change of cast, hat or order here reaches the game and
// its cover alike.
std::array<Eater, 4> eaters()
{
    return dressed({cast::Rosie, cast::Sunny, cast::Cocoa, cast::Pixie}, {.hat = cast::wizardHat(shade(blue, 0.25))},
                   true);
}

void cook(Studio& studio)
{
    // The count of 26 goes with the letters in foods, and the two must change together. The place
    // gets three frames, one for each scene.
    Clip clip = feedingClip(
        {.place = Clip::ofFrames({raised(scenery::forest()), raised(scenery::pond()), raised(scenery::campsite())}),
         .table = {{tables::patterned(purple, fill(star({}, 20, 7, 4), white))}, 0.364, Table::Origin::BottomEdge},
         .dish = tables::plate(teal),
         .container = {"Alphabets", 0.7},
         .foods = letterSweets(Sweet::Gummy),
         .mostPieces = 5,
         .eaters = eaters(),
         .helpings = helpingsOf(7, 26)});
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_RorizOroridazi_Purchase/Music/RorizOroridaziBG.mp3",
             music::backing(Tune::Tiptoe, Instrument::Bassoon));
    studio.clip("SWFandMusic/Puzzles_RorizOroridazi_Purchase/SWF/Puzzles_RorizOroridazi", clip);
}

const Recipe recipe{"Puzzles_RorizOroridazi", cook};
// Indices count from nought, so 6 takes the seventh sweet. The lambda draws when it is called, not
// while the arguments are being made.
const Cover cover{"Puzzle_games", "Puzzles_RorizOroridazi",
                  [] { return puzzleCover(eaters()[0], letterSweets(Sweet::Gummy)[6]); }};

} // namespace
} // namespace studio::assemble
