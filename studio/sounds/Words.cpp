/*
 * Writes the spoken words: letters, numbers, shapes, foods, vehicles and praise. Most go through
 * say, which takes one list and uses every entry both as the file's name and as the words to
 * speak. Where the two differ, a row gives them separately. All land in one folder, so the endings
 * are what keep equal words apart.
 */
#include "studio/sounds/Table.h"

#include <sstream>

namespace studio::sounds {
namespace {

constexpr const char* Folder = "CommonSounds/zz_Games";

/// Files that are named for what they say, followed by `ending`. Commas part the lines of the list.
void say(Studio& studio, const std::string& list, const std::string& ending = "")
{
    // Leading spaces are skipped before each entry, so the lists can be written with a space after
    // the comma. The last entry needs no comma, and the read after it fails and ends the loop. An
    // entry that already ends in an exclamation mark gets no second one, but keeps its own in the
    // file's name: "Bravo!" becomes "Bravo!_Morwin.mp3".
    std::istringstream lines(list);
    for (std::string line; std::getline(lines >> std::ws, line, ',');)
        fill(studio, Folder, {{line + ending, voice(line.ends_with('!') ? line : line + '!')}});
}

void lettersAndNumbers(Studio& studio)
{
    for (char name = 'A'; name <= 'Z'; ++name)
        fill(studio, Folder, {{std::string{name} + " Tolsy", letter(name)}});
    // Zero is written out because say would speak the same text that names the file, here a bare
    // digit.
    fill(studio, Folder, {{"0 Tolsy", voice("Zero!")}});
    // Each number gives two files with the same speech: 7 makes "7 Tolsy" and "7_Morwin". An
    // ending brings its own space or underscore, as say adds none.
    for (int number = 1; number <= 20; ++number)
        for (const char* ending : {" Tolsy", "_Morwin"})
            say(studio, std::to_string(number), ending);
    say(studio, "One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Twelve, Thirteen, Fourteen, "
                "Fifteen, Sixteen, Seventeen, Eighteen, Nineteen, Twenty");
}

void shapes(Studio& studio)
{
    say(studio, "Circle, Diamond, Heart, Hexagon, Oval, Rectangle, Square, Star, Triangle", " Quorin");
    say(studio, "Pentagon");
}

void foods(Studio& studio)
{
    say(studio, "Apple, Banana, Blackberry, Cherry, Fig, Grape, Grapefruit, Guava, Kiwi, Lime, Mango, Orange, Papaya, "
                "Peach, Pear, Pineapple, Plum, Raspberry, strawberry, Watermelon");
    // Cookie, donut, jelly, muffin, pastry and pudding are in the next list as well, and only the
    // ending stops the two from sharing a path.
    say(studio,
        "Artichoke, Asparagus, Broccoli, Cabbage, Carrot, Cauliflower, Celery, Corn, Cucumber, Eggplant, Lettuce, "
        "Okra, Onion, Pea, Potato, Radish, Rhubarb, Spinach, Tomato, Turnip, bun, burger, cake, candy, cookie, donut, "
        "gingerbread, grapes, jelly, meat, muffin, pastry, pizza, pudding, sausages",
        " Quorin");
    say(studio,
        "brownie, cheesecake, chocolate bar, chocolate truffle, cookie, donut, ice candy, ice cream, jelly, "
        "jelly bean, muffin, pastry, pie, pudding, tart",
        " Tolsy");
}

void vehicles(Studio& studio)
{
    say(studio, "Airplane, Ambulance, Bicycle, Boat, Car, Helicopter, Motorbike, Ship, Taxi, Tractor, Train",
        " Quorin");
}

void praise(Studio& studio)
{
    say(studio,
        "Bravo!, brilliant, excellent, fantastic, Good Job!, keep it up, Nice Work!, Perfect!, that's awesome, "
        "wonderful, You're right!",
        "_Morwin");
    say(studio, "Awesome, Amazing, Excellent, Brilliant, Bravo, Fantastic");
    // These names have underscores, which say would pass on to the voice, so the words are given
    // apart.
    fill(studio, Folder,
         {{"Good_Job", voice("Good job!")},
          {"Great_work", voice("Great work!")},
          {"Marvelous", voice("Marvelous!")},
          {"You_Rock", voice("You rock!")},
          {"Super_Duper", voice("Super duper!")},
          {"Superb", voice("Superb!")},
          {"Nice_work", voice("Nice work!")},
          {"Nice_one", voice("Nice one!")}});
}

/// Those whose names are not quite what they say.
void others(Studio& studio)
{
    const std::vector<Row> rows{
        {"chocolatebar Quorin", voice("Chocolate bar!")},
        {"Firetruck Quorin", voice("Fire truck!")},
        {"hotdog Quorin", voice("Hot dog!")},
        {"Hotairbaloon Quorin", voice("Hot air balloon!")},
        {"Icrcreamtruck Quorin", voice("Ice cream truck!")},
        {"Schoolbus Quorin", voice("School bus!")},
        {"jointhedots", voice("You joined the dots!")},
        {"monster1", voice("Yum yum!", Speaker::RoundMonster)},
        {"monster2", voice("Yummy!", Speaker::LittleMonster)},
    };
    fill(studio, Folder, rows);
}

void cook(Studio& studio)
{
    // A braced list needs one type throughout, so each theme must take just a Studio&.
    for (const auto theme : {lettersAndNumbers, shapes, foods, vehicles, praise, others})
        theme(studio);
}

const Recipe recipe{"word-sounds", cook};

} // namespace
} // namespace studio::sounds
