// Fifteen desserts, eaten by the cooks of a bakery.

#include "studio/feeding/Feeding.h"

namespace studio::feeding {
namespace {

using namespace palette;

std::array<Eater, 4> eaters()
{
    // The order here is the monster number, which decides who eats which helping; the cover's [1]
    // is Cocoa.
    return dressed({cast::Plum, cast::Cocoa, cast::Frosty, cast::Sunny}, {.hat = cast::chefHat()});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games029_New_Purchase/";
    // Fifteen items in helpings of four give 4, 4, 4 and 3, so the last monster gets the short
    // one. A height of 0.7 makes the room for the items 756 high, from y = 324 down to 1080. With
    // mostPieces at 4, a food is cut into three or four.
    Clip clip = feedingClip({.place = aboutMiddle(keepingBeat(scenery::bakery())),
                             .table = {{tables::patterned(blue, fill(heart({}, 40), white))}, 0.326},
                             .dish = tables::plate(tint(teal, 0.3)),
                             .container = {"Dessert", 0.7},
                             .foods = larder::desserts(),
                             .mostPieces = 4,
                             .eaters = eaters(),
                             .helpings = helpingsOf(4, 15)});
    addMusic(studio, clip, folder + "Music/RiduvOvaroderBG.mp3", music::backing(Tune::Market, Instrument::Accordion));
    studio.clip(folder + "SWF/RiduvOvaroder", clip);
}

const Recipe recipe{"RiduvOvaroder", cook};
const Cover cover{"Puzzles_games", "RiduvOvaroder", [] { return feedingCover(eaters()[1], larder::desserts()[7]); }};

} // namespace
} // namespace studio::feeding
