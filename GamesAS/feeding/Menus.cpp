/*
 * Builds the rows of settings for five sets of items, each naming only what differs from the
 * defaults of FeedingVariant. The title voices are listed in the rising order of the item numbers,
 * because findItem picks a voice by the item's place in that order. Moving a name therefore gives
 * the item another voice.
 */
#include "GamesAS/feeding/Menus.h"

namespace pipkinvale::feeding::menus {

// Takes the names by value and rewrites them in place: donut with the ending " Tolsy" becomes
// zz_Games/donut Tolsy.mp3. Spelling and case go into the path as they stand.
std::vector<std::string> voices(std::vector<std::string> names, const std::string& ending)
{
    for (std::string& name : names)
        name = "zz_Games/" + name + ending + ".mp3";
    return names;
}

FeedingVariant shapes()
{
    // Each of the ten shapes comes twice, the star at 7 and 11 for instance. The ending is part of
    // the names because Pentagon goes without it.
    return {
        .containerName = "Shapes",
        .arrTitleSnds =
            voices({"Square Quorin", "Hexagon Quorin",   "Pentagon",         "Diamond Quorin", "Triangle Quorin",
                    "Oval Quorin",   "Rectangle Quorin", "Star Quorin",      "Square Quorin",  "Circle Quorin",
                    "Heart Quorin",  "Star Quorin",      "Oval Quorin",      "Hexagon Quorin", "Pentagon",
                    "Circle Quorin", "Triangle Quorin",  "Rectangle Quorin", "Heart Quorin",   "Diamond Quorin"}),
        .extraSnd = {"boing/Boing7.mp3", "actions/Tongue Sputter.mp3", "zz_Games/monster1.mp3",
                     "springs&strings/StringPull3.mp3"},
    };
}

FeedingVariant fruits()
{
    // No container is named, so the activity clips are looked up in the content clip itself.
    return {
        .inActivities = true,
        .arrTitleSnds = voices({"Cherry", "Raspberry", "Papaya",     "Lime",       "Peach", "Grapefruit", "Orange",
                                "Guava",  "Pear",      "strawberry", "Kiwi",       "Grape", "Fig",        "Banana",
                                "Apple",  "Pineapple", "Blackberry", "Watermelon", "Plum",  "Mango"}),
        .slurpSnd = otherSlurp,
        .nameDelayMs = 1000ms,
    };
}

FeedingVariant desserts()
{
    return {
        .containerName = "Dessert",
        .arrTitleSnds =
            voices({"donut", "chocolate truffle", "cookie", "tart", "pudding", "pastry", "muffin", "ice cream",
                    "ice candy", "cheesecake", "pie", "jelly", "chocolate bar", "brownie", "jelly bean"},
                   " Tolsy"),
        .extraSnd = {"boing/Boing7.mp3", "actions/ToungeSputter1.mp3", "springs&strings/StringPull3.mp3",
                     "zz_Games/monster2.mp3"},
    };
}

FeedingVariant vehicles()
{
    return {
        .containerName = "Vehicles",
        .arrTitleSnds = voices({"Train", "Car", "Ship", "Tractor", "Ambulance", "Helicopter", "Bicycle", "Schoolbus",
                                "Airplane", "Boat", "Firetruck", "Taxi", "Motorbike", "Hotairbaloon", "Icrcreamtruck"},
                               " Quorin"),
        .burpSnd = burp,
        .extraSnd = contentNoises,
    };
}

FeedingVariant letters()
{
    // The position of a letter is its item number: M is 0, K is 1 and A is 7. Each letter from A
    // to Z has to be here once, or the search below finds no position for it.
    constexpr std::string_view byItemNumber = "MKQZXRBADILSUFCEGHNOTJWPYV";
    std::vector<std::string> names;
    std::vector<int> alphabet;
    for (std::size_t i = 0; i < byItemNumber.size(); ++i) {
        names.push_back({byItemNumber[i]});
        // Inverts the string, so that the order runs through the alphabet: A, B and C give 7, 6
        // and 14.
        alphabet.push_back(int(byItemNumber.find(char('A' + i))));
    }
    return {
        .containerName = "Alphabets",
        .orderRule = OrderRule::fixedOrder,
        .ownOrder = alphabet,
        .arrTitleSnds = voices(names, " Tolsy"),
        .burpSnd = burp,
        .extraSnd = {"zz_Games/monster2.mp3", "whistle/WhistleDouble2.mp3", "actions/Ahhhh Mouthopen.mp3",
                     "springs&strings/String1.mp3"},
        .mostPopIns = 5,
    };
}

} // namespace pipkinvale::feeding::menus
