// Fifteen vehicles, eaten without a sound by the road menders of a town.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Cherry, cast::Berry, cast::Cocoa, cast::Plum}, {.hat = cast::hardHat()});
}

void cook(Studio& studio)
{
    // The game makes the town a fifth higher than the screen.
    const auto enlarged = [](const Clip& place) { return viewOf(place, {0, 0, 2560, 1280}); };
    const Art road = tables::roadway(green);
    const std::vector<Food> foods = larder::vehicles();
    Clip clip = feedingClip({.place = enlarged(raised(keepingBeat(scenery::town()))),
                             .table = {{road}, 0.325},
                             .dish = tables::turntable(yellow),
                             .container = {"Vehicles", 0.75},
                             .foods = foods,
                             .eaters = eaters(),
                             .helpings = helpingsOf(4, 15)});
    clip.add("HomeScreen", enlarged(startScreen(scenery::town(), road, eaters()[0],
                                                {foods[1], foods[7], foods[3], foods[10], foods[0]})));
    studio.clip("SWFandMusic/Games033_New_Purchase/SWF/DevodidUdirarar", clip);
}

const Recipe recipe{"DevodidUdirarar", cook};
const Cover cover{"Puzzles_games", "DevodidUdirarar", [] { return feedingCover(eaters()[0], larder::vehicles()[1]); }};

} // namespace
} // namespace studio::feeding
