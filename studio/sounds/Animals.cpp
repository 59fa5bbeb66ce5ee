/*
 * Makes the calls of animals and the flapping of wings, and writes them as files into two folders.
 * Each function fills a table that pairs a file name with a sound, then hands it to fill, which
 * completes the path. cook runs the tables one after another, and recipe carries it.
 */
#include "studio/sounds/Table.h"

namespace studio::sounds {
namespace {

using enum Animal;

// The cut to 0.2 seconds comes before the repeat, so it shortens each beat and not the whole. Five
// beats that overlap by 0.04 take about 0.84 seconds.
Sound flapping(int variant, int beats)
{
    return effect(Effect::Swish, variant).pitched(-12).lasting(0.2).repeated(beats, -0.04);
}

void plainCalls(Studio& studio)
{
    const std::vector<Row> rows{
        {"Bee", call(Bee)},           {"Bird", call(Bird)},         {"Cat", call(Cat)},       {"Chick", call(Chick)},
        {"Cow", call(Cow)},           {"Dinosaur", call(Dinosaur)}, {"Dog", call(Dog)},       {"Duck", call(Duck)},
        {"Elephant", call(Elephant)}, {"Goose", call(Goose)},       {"Lion", call(Lion)},     {"Monkey", call(Monkey)},
        {"Mouse", call(Mouse)},       {"Owl", call(Owl)},           {"Parrot", call(Parrot)}, {"Pig", call(Pig)},
        {"Rooster", call(Rooster)},   {"Sheep", call(Sheep)},       {"Snake", call(Snake)},   {"Whale", call(Whale)},
    };
    fill(studio, "CommonSounds/animals", rows);
}

void otherCalls(Studio& studio)
{
    // The digit in a name doesn't choose the variant: CatMeow4 is variant 5 of the cat. Some
    // animals borrow a voice and shift it down, such as the camel from the sheep and the hippo
    // from the pig.
    const std::vector<Row> rows{
        {"Bear1", call(Bear, 1)},
        {"Camel1", call(Sheep, 4).pitched(-6)},
        {"CatMeow4", call(Cat, 5)},
        {"CowMooing5", call(Cow, 5)},
        {"DogSingleBark1", call(Dog, 1).lasting(0.28)},
        {"DogSingleBark6", call(Dog, 2).lasting(0.35)},
        {"DuckQuak2", call(Duck, 1)},
        {"ElephantTrump5", call(Elephant, 6)},
        {"Gorilla3", call(Monkey, 2).pitched(-8)},
        {"Hippo1", call(Pig, 2).pitched(-6)},
        {"LionRoar3", call(Lion, 5)},
        {"MonkeyScream2", call(Monkey, 1)},
        {"MouseSqueaks2", call(Mouse, 2)},
        {"PigGrunt2", call(Pig, 1)},
        {"SheepBleat2", call(Sheep, 5)},
        {"TigerRoar1", call(Tiger, 5)},
        {"TigerRoar2", call(Tiger, 2)},
        {"WolfHowl2", call(Wolf, 6)},
    };
    // plainCalls writes to this folder too, so no name may appear in both tables.
    fill(studio, "CommonSounds/animals", rows);
}

void birds(Studio& studio)
{
    const std::vector<Row> rows{
        {"BirdChirpShort1", call(Bird, 2).lasting(0.32)},
        {"BirdFlapping3", flapping(0, 5)},
        {"BirdFlapping4", flapping(3, 6)},
        {"BirdFlapping7", flapping(4, 4)},
        {"HornBIll1", call(Crow, 3)},
        {"Owl4", call(Owl, 1)},
        {"Parrot9", call(Parrot, 5)},
    };
    fill(studio, "CommonSounds/birds", rows);
}

void cook(Studio& studio)
{
    plainCalls(studio);
    otherCalls(studio);
    birds(studio);
}

const Recipe recipe{"animal-sounds", cook};

} // namespace
} // namespace studio::sounds
