// Twenty shape biscuits, eaten at a kitchen table.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

// The first of the four is also the one on the cover.
std::array<Eater, 4> eaters()
{
    return dressed({cast::Plum, cast::Mango, cast::Berry, cast::Rosie}, {});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games032_New_Purchase/";
    Clip clip = feedingClip(
        {.place = keepingBeat(scenery::kitchen()),
         .table = {.tops = {tables::gingham(red)}, .height = 0.23, .width = 1920, .beneath = tables::wooden()},
         .dish = tables::plate(tint(blue)),
         .container = {"Shapes", 0.65},
         .foods = shapeSweets(Sweet::Biscuit),
         .eaters = eaters(),
         .helpings = helpingsOf(5, 20)});
    // This puts the music's path into the clip as a label, so it has to come before the clip is
    // handed to the studio.
    addMusic(studio, clip, folder + "Music/ZevovUduzudBG.mp3", music::backing(Tune::Kitchen));
    studio.clip(folder + "SWF/ZevovUduzud", clip);
}

const Recipe recipe{"ZevovUduzud", cook};
// Item 7 is the star. Reordering the forms, or the list of items in shapeSweets, would change the
// picture on the button.
const Cover cover{"Puzzles_games", "ZevovUduzud",
                  [] { return feedingCover(eaters()[0], shapeSweets(Sweet::Biscuit)[7]); }};

} // namespace
} // namespace studio::feeding
