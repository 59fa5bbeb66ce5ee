// Seventeen holiday treats, eaten at a feast in the snow.

#include "studio/feeding/Feeding.h"
#include "studio/feeding/HolidayExits.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    auto eaters = dressed({cast::Plum, cast::Spike, cast::Mango, cast::Cocoa}, {.hat = cast::woollyHat(red)});
    // The exit is made from the eater as already dressed, so this must come after dressed() for
    // the hat to be worn on the way out. Numbers 0 to 2 have exits of their own, and 3 takes the
    // default one.
    for (std::size_t number = 0; number < eaters.size(); ++number)
        eaters[number].exit = holidayExit(int(number), eaters[number]);
    return eaters;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games048_New_Purchase/";
    // Helpings of four leave the remainder to the last monster: items 0 to 3, 4 to 7, 8 to 11, and
    // then five, 12 to 16. The 17 must match the length of holidayTreats().
    Clip clip = feedingClip({.place = raised(keepingBeat(scenery::snow())),
                             .table = {{tables::patterned(red, fill(star({}, 20, 9, 6), white))}, 0.326},
                             .dish = tables::plate(shade(green, 0.15)),
                             .container = {"Shapes", 0.65},
                             .foods = larder::holidayTreats(),
                             .eaters = eaters(),
                             .helpings = helpingsOf(4, 17)});
    addMusic(studio, clip, folder + "Music/RedadarivIzozuvBG.mp3", music::backing(Tune::Snowfall, Instrument::Celesta));
    studio.clip(folder + "SWF/RedadarivIzozuv", clip);
}

const Recipe recipe{"RedadarivIzozuv", cook};
const Cover cover{"Puzzles_games", "RedadarivIzozuv",
                  [] { return feedingCover(eaters()[1], larder::holidayTreats()[2]); }};

} // namespace
} // namespace studio::feeding
