/*
 * Makes the lists of foods that the feeding games serve. Each entry pairs a name with a picture,
 * either looked up by its picture name or drawn by a function, and takes its main colour from that
 * picture. The games address entries by position and pass the number of items separately to
 * helpingsOf, so order and length are part of what a list promises. The name also becomes the
 * instance name of the whole food in serve().
 */
#include "studio/feeding/Larder.h"

#include "studio/kit/art/Looks.h"
#include "studio/kit/things/Foods.h"
#include "studio/kit/things/Vehicles.h"

namespace studio::feeding::larder {
namespace {

using namespace things;

Food food(std::string name, const Art& art)
{
    // The colour is worked out from the art itself, so a redrawn food needs no colour of its own
    // to be kept in step.
    return {std::move(name), art, mainColor(art)};
}

// Chosen when the second argument is a string literal, so a list can mix picture names with drawn
// art.
Food food(std::string name, const char* pictureName)
{
    return food(std::move(name), picture(pictureName));
}

/// On a rim, which gives a slender thing some body to cut into pieces, and sets it off from the road.
Food sticker(std::string name, const char* pictureName)
{
    const Art art = picture(pictureName);
    // The colour comes from the bare picture; taken from the rimmed one, the pale blue rim could
    // sway it.
    return {std::move(name), rimmed(art, 9, tint(palette::blue, 0.75)), mainColor(art)};
}

} // namespace

// GrubblingMonsters numbers these from 1, so moving an entry changes its activity, its monster and
// its cuts. Its cover takes [17], the watermelon.
std::vector<Food> fruits()
{
    // The first string is the food's name and the second only finds the picture, so the two may
    // differ: "orange" shows a tangerine.
    return {food("cherry", "cherries"),
            food("raspberry", raspberry()),
            food("papaya", papaya()),
            food("lime", "lime"),
            food("peach", "peach"),
            food("grapefruit", grapefruit()),
            food("orange", "tangerine"),
            food("guava", guava()),
            food("pear", "pear"),
            food("strawberry", "strawberry"),
            food("kiwi", "kiwi-fruit"),
            food("grape", "grapes"),
            food("fig", fig()),
            food("banana", "banana"),
            food("apple", "red-apple"),
            food("pineapple", "pineapple"),
            food("blackberry", blackberry()),
            food("watermelon", "watermelon"),
            food("plum", plum()),
            food("mango", "mango")};
}

std::vector<Food> vegetables()
{
    // Laid out in rows of three, but numbered straight along each row: rhubarb is 0, radish 1,
    // tomato 2 and onion 3.
    return {food("rhubarb", rhubarb()),   food("radish", radish()),      food("tomato", "tomato"),
            food("onion", "onion"),       food("eggplant", "eggplant"),  food("turnip", turnip()),
            food("pea", "pea-pod"),       food("lettuce", lettuce()),    food("broccoli", "broccoli"),
            food("cucumber", "cucumber"), food("cabbage", cabbage()),    food("cauliflower", cauliflower()),
            food("potato", "potato"),     food("corn", "ear-of-corn"),   food("carrot", "carrot"),
            food("celery", celery()),     food("okra", okra()),          food("asparagus", asparagus()),
            food("spinach", spinach()),   food("artichoke", artichoke())};
}

// The bakery game deals out 15 items from this list. A shorter list would make the lookup of a
// helping throw, and an added entry would lie on the table without being in any monster's helping
// until that count is raised too. Its cover shows [7], the ice cream.
std::vector<Food> desserts()
{
    return {food("donut", "doughnut"),
            food("chocolate truffle", truffle()),
            food("cookie", "cookie"),
            food("tart", tart()),
            food("pudding", "custard"),
            food("pastry", "croissant"),
            food("muffin", muffin()),
            food("ice cream", iceCreamCone()),
            food("ice candy", iceLolly()),
            food("cheesecake", cheesecake()),
            food("pie", cherryPie()),
            food("jelly", jelly()),
            food("chocolate bar", "chocolate-bar"),
            food("brownie", brownie()),
            food("jelly bean", jellyBean())};
}

// Kept apart from the desserts although names recur, because the art and the order differ: the
// pudding here is a plum pudding and there a custard, and the jelly is green. The snow game counts
// on 17 entries and shows [2], the gingerbread, on its cover.
std::vector<Food> holidayTreats()
{
    return {food("meat", "poultry-leg"),
            food("grapes", "grapes"),
            food("gingerbread", gingerbreadMan()),
            food("sausages", sausages()),
            food("jelly", jelly(palette::green)),
            food("bun", bun()),
            food("hot dog", "hot-dog"),
            food("pizza", "pizza"),
            food("chocolate bar", "chocolate-bar"),
            food("donut", "doughnut"),
            food("candy", "candy"),
            food("pudding", plumPudding()),
            food("cake", "birthday-cake"),
            food("pastry", "croissant"),
            food("burger", "hamburger"),
            food("cookie", "cookie"),
            food("muffin", muffin())};
}

// Slender vehicles, such as the bicycle, go through sticker() and the solid ones through food().
std::vector<Food> vehicles()
{
    return {food("train", "locomotive"),
            food("car", "automobile"),
            food("ship", steamship()),
            food("tractor", "tractor"),
            food("ambulance", "ambulance"),
            sticker("helicopter", "helicopter"),
            sticker("bicycle", "bicycle"),
            food("school bus", schoolBus()),
            sticker("airplane", "airplane"),
            food("boat", sailingBoat()),
            food("fire truck", "fire-engine"),
            food("taxi", "taxi"),
            sticker("motorbike", "motorcycle"),
            food("hot air balloon", hotAirBalloon()),
            food("ice cream truck", iceCreamTruck())};
}

std::vector<Food> objects()
{
    std::vector<Food> foods;
    // One string serves as both name and picture name, so these names keep their hyphens, as in
    // "teddy-bear".
    for (const char* name :
         {"teddy-bear", "alarm-clock", "umbrella", "soccer-ball",  "billed-cap", "t-shirt",   "backpack",
          "books",      "light-bulb",  "teapot",   "wrapped-gift", "socks",      "telephone", "camera",
          "key",        "bell",        "top-hat",  "mans-shoe",    "television", "drum"})
        foods.push_back(food(name, name));
    return foods;
}

} // namespace studio::feeding::larder
