// Twenty shape biscuits, eaten at a kitchen table.

#include "studio/feeding/Meal.h"
#include "studio/feeding/ShapeBiscuits.h"
#include "studio/kit/Recipe.h"
#include "studio/kit/scenery/Scenery.h"

namespace studio::feeding {
namespace {

/// In the order of the voices that name them.
std::vector<Food> biscuits()
{
    using enum Form;
    std::vector<Food> foods;
    for (Form form : {Square, Hexagon, Pentagon, Diamond, Triangle, Oval,   Rectangle, Star,      Square, Circle,
                      Heart,  Star,    Oval,     Hexagon, Pentagon, Circle, Triangle,  Rectangle, Heart,  Diamond}) {
        const int number = int(foods.size());
        foods.push_back(shapeBiscuit(form, Topping(number % 4), palette::nth(number * 5 + number / 8)));
    }
    return foods;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games032_New_Purchase/";
    studio.clip(folder + "SWF/ZevovUduzud",
                feedingClip({.container = "Shapes",
                             .place = scenery::kitchen(),
                             .table = scenery::tableTop(tableWidth, tableHeight),
                             .monsters = {cast::Plum, cast::Mango, cast::Berry, cast::Rosie},
                             .foods = biscuits()}));
    studio.sound(folder + "Music/ZevovUduzudBG.mp3", music::backing(Tune::Kitchen));
}

const Recipe recipe{"ZevovUduzud", cook};
const Cover cover{"Puzzles_games", "ZevovUduzud", [] {
                      return feedingCover(cast::Plum, shapeBiscuit(Form::Star, Topping::Sprinkles, palette::pink).art);
                  }};

} // namespace
} // namespace studio::feeding
