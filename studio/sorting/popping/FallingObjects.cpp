// Jellies, vegetables, fruits and candies that fall to be squashed, each saying its colour.

#include "studio/kit/things/Foods.h"
#include "studio/sorting/popping/Popping.h"

namespace studio::sorting {
namespace {

using namespace palette;

// A thing before its face is put on; withSpare turns it into a Look.
struct Named {
    Art art;
    // Points at a string literal in all the lists here, so it needs no owner.
    const char* colour;
    // Given separately from the word, so a new entry must keep the two in step.
    Color color;
};

/// The faces and their colour names, and a last face that is no variant of its own.
std::vector<Look> withSpare(const std::vector<Named>& named, double faceWidth, Point face)
{
    // Gives one look more than it is handed: seven jellies make eight looks. The list must hold at
    // least one thing, because the spare is taken from the front.
    std::vector<Look> looks;
    for (const Named& thing : named)
        looks.push_back({thing.art + cuteFace(faceWidth).at(face), thing.colour, thing.color});
    // Comes after the loop because it copies the first finished look, whose art already bears a
    // face. The new Look is complete before the vector grows, so a reallocation cannot disturb
    // what is read from the front.
    looks.push_back({looks.front().art, "", looks.front().color});
    return looks;
}

std::vector<Look> jellies()
{
    std::vector<Named> named;
    // The type is spelled out because nested braces alone give the loop nothing to deduce from.
    // The first three entries also appear on the cover, through trio().
    for (const auto& [colour, color] : std::vector<std::pair<const char*, Color>>{{"red", red},
                                                                                  {"yellow", yellow},
                                                                                  {"green", green},
                                                                                  {"blue", blue},
                                                                                  {"purple", purple},
                                                                                  {"pink", pink},
                                                                                  {"orange", orange}})
        named.push_back({things::jelly(color).height(230), colour, color});
    return withSpare(named, 96, {0, 30});
}

// Separate from the function of the same name in Sorting.h: this one is private to its namespace
// and gives looks with faces, not Things.
std::vector<Look> vegetables()
{
    return withSpare({{picture("tomato", 230), "red", red},
                      {picture("carrot", 230), "orange", orange},
                      {picture("ear-of-corn", 230), "yellow", yellow},
                      {picture("broccoli", 230), "green", green},
                      {picture("eggplant", 230), "purple", purple},
                      {picture("potato", 230), "brown", brown}},
                     100, {0, 20});
}

std::vector<Look> fruits()
{
    return withSpare({{picture("red-apple", 230), "red", red},
                      {picture("tangerine", 230), "orange", orange},
                      {picture("banana", 230), "yellow", yellow},
                      {picture("pear", 230), "green", green},
                      {picture("grapes", 230), "purple", purple},
                      {picture("blueberries", 230), "blue", blue}},
                     100, {0, 30});
}

Art wrappedCandy(Color color)
{
    const Color edge = shade(color, 0.2);
    // The two ends of the wrapper are painted first, so that the sweet covers their inner tips:
    // those lie at x = -70 and 70, while the body reaches out to 92.
    Art candy = fill(polygon({{-70, 0}, {-135, -52}, {-125, 0}, {-135, 52}}, 10), edge) +
                fill(polygon({{70, 0}, {135, -52}, {125, 0}, {135, 52}}, 10), edge) + fill(ellipse({}, 92, 74), color);
    for (const double x : {-52.0, 0.0, 52.0})
        candy += fill(ellipse({x, 0}, 9, 66), tint(color, 0.55).withAlpha(0.7));
    // The gloss goes on last, to lie over the stripes.
    return candy + stroke(arc({-10, -10}, 60, 200, 250), white.withAlpha(0.8), 10);
}

std::vector<Look> candies()
{
    // The face sits only 6 below the middle, against 30 for the jellies and the fruits.
    return withSpare({{wrappedCandy(red), "red", red},
                      {wrappedCandy(yellow), "yellow", yellow},
                      {wrappedCandy(green), "green", green},
                      {wrappedCandy(blue), "blue", blue},
                      {wrappedCandy(purple), "purple", purple},
                      {wrappedCandy(pink), "pink", pink},
                      {wrappedCandy(orange), "orange", orange}},
                     96, {0, 6});
}

void cook(Studio& studio)
{
    const std::string folder = poppingFolder + "SWF/";
    studio.clip(folder + "Jellies", streamOfObjects(scenery::partyRoom, jellies(), true, 190));
    studio.clip(folder + "Vegetables", streamOfObjects(scenery::farm, vegetables(), true, 190));
    studio.clip(folder + "Fruits", streamOfObjects(scenery::orchard, fruits(), true, 190));
    studio.clip(folder + "Candies", streamOfObjects(scenery::candyLand, candies(), true, 190));
}

Art trio(const std::vector<Look>& looks)
{
    // Needs at least three looks. The first is added last and at full size, so it stands in front
    // of the two smaller ones: for the candies, red before yellow on the left and green on the
    // right.
    return looks[1].art.at(-150, 40).scaled(0.8) + looks[2].art.at(150, 30).scaled(0.8) + looks[0].art.at(0, -20);
}

const Recipe recipe{"falling-objects", cook};
// The art is given as a function, so the looks are built when it is called and not while this
// constant's arguments are evaluated.
const Cover jelliesCover{"Popping_games", "PopTheObjectsSplash_Jellies", [] { return trio(jellies()); }};
const Cover vegetablesCover{"Popping_games", "PopTheObjectsSplash_Vegetables", [] { return trio(vegetables()); }};
const Cover fruitsCover{"Popping_games", "PopTheObjectsSplash_Fruits", [] { return trio(fruits()); }};
const Cover candiesCover{"Popping_games", "PopTheObjectsSplash_Candies", [] { return trio(candies()); }};

} // namespace
} // namespace studio::sorting
