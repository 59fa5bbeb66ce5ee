// Twenty things from about the house, eaten without a sound at bedtime.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    return dressed({cast::Sunny, cast::Berry, cast::Rosie, cast::Spike}, {.hat = cast::nightcap(shade(blue, 0.35))});
}

void cook(Studio& studio)
{
    // On a wide screen the game fits the room to the width, and it must still reach the bottom.
    const auto narrowed = [](const Clip& place) { return viewOf(place, {308, 0, 1944, 1080}); };
    const Art quilt = tables::patterned(teal, fill(star({}, 20, 10, 5, 2), white));
    const std::vector<Food> foods = larder::objects();
    Clip clip = feedingClip({.place = narrowed(raised(keepingBeat(scenery::bedroom()))),
                             .table = {.tops = {quilt}, .height = 1.01 * 208 / 640, .beneath = tables::wooden()},
                             .dish = tables::turntable(pink),
                             .container = {"Objects", 450.0 / 640},
                             .foods = foods,
                             .eaters = eaters(),
                             .helpings = helpingsOf(5, 20)});
    clip.add("HomeScreen", narrowed(startScreen(scenery::bedroom(), quilt, eaters()[0],
                                                {foods[1], foods[9], foods[0], foods[10], foods[4]})));
    studio.clip("SWFandMusic/Games034_New_Purchase/SWF/DezaDuzUrediri", clip);
}

const Recipe recipe{"DezaDuzUrediri", cook};
const Cover cover{"Puzzles_games", "DezaDuzUrediri", [] { return feedingCover(eaters()[0], larder::objects()[0]); }};

} // namespace
} // namespace studio::feeding
