// Twenty fruits at a picnic in an orchard, each with a monster of its own.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

Eater eaterOf(int activity)
{
    // Odd numbers get a cap coloured by their number and even ones an empty Art, so eater 3 wears
    // a cap and eater 4 goes bareheaded.
    return guest(activity, activity % 2 ? cast::cap(nth(activity)) : Art{});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games008_New_Purchase/";
    Clip activities;
    int number = 0;
    for (const Food& fruit : larder::fruits()) {
        // Counted up before use, so names run from "activity1"; the number also chooses the eater
        // and, inside activity(), the piece count and the cuts.
        ++number;
        // An activity measures from its top-left corner, so it is moved back by the frame's
        // centre.
        activities
            .add("activity" + std::to_string(number),
                 activity(fruit, number, eaterOf(number), tables::gingham(blue), tables::plate(red)))
            .at(-scenery::frame.centre());
    }
    Clip clip;
    clip.add("bg", aboutMiddle(raised(keepingBeat(scenery::orchard()))));
    clip.add("mc", activities);
    addMusic(studio, clip, folder + "Music/GrubblingMonstersBG.mp3", music::backing(Tune::Picnic, Instrument::Ocarina));
    studio.clip(folder + "SWF/GrubblingMonsters", clip);
}

const Recipe recipe{"GrubblingMonsters", cook};
// The list counts from 0, so [17] is the watermelon, which is activity18 in the game.
const Cover cover{"Puzzles_games", "GrubblingMonsters", [] { return feedingCover(eaterOf(4), larder::fruits()[17]); }};

} // namespace
} // namespace studio::feeding
