// Twenty fruits in the jungle, each with a monster of its own.

#include "studio/feeding/Feeding.h"

namespace studio::assemble {
namespace {

using namespace feeding;
using namespace palette;

// Gives each fruit an activity with its own wreathed guest, and gathers the activities over a
// three-frame jungle background in one clip. The fruit's number picks the guest, so fruit 1 gets
// guest 6.
Eater eaterOf(int activity)
{
    return guest(activity + 5, cast::flowerWreath());
}

void cook(Studio& studio)
{
    Clip clip;
    clip.add("bg", Clip::ofFrames({raised(scenery::jungle()), raised(scenery::jungle(1)), raised(scenery::jungle(2))}));
    // Raised before use, so names and guests count from 1, in the larder's order.
    int number = 0;
    for (const Food& fruit : larder::fruits()) {
        ++number;
        clip.add("activity" + std::to_string(number),
                 activity(fruit, number, eaterOf(number), tables::wooden(tint(wood, 0.35)), tables::plate(green)));
    }
    addMusic(studio, clip, "com.brightmoorlabs.download/Puzzles_GrubblingFruits_Purchase/Music/GrubblingMonstersBG.mp3",
             music::backing(Tune::Jungle, Instrument::Kalimba));
    studio.clip("SWFandMusic/Puzzles_GrubblingFruits_Purchase/SWF/Puzzles_GrubblingFruits", clip);
}

const Recipe recipe{"Puzzles_GrubblingFruits", cook};
// Pairs guest 6 + 5 = 11 with the tenth fruit, so the larder needs at least ten.
const Cover cover{"Puzzle_games", "Puzzles_GrubblingFruits",
                  [] { return puzzleCover(eaterOf(6), larder::fruits()[9]); }};

} // namespace
} // namespace studio::assemble
