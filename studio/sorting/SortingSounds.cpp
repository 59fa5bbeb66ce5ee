// The music, effects and voices of the sorting and matching games.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using enum Effect;

/// Zabrin cheers the child on in the games that sort by category.
void zabrin(Studio& studio)
{
    // The constant is a plain char pointer and must become a std::string first, as + cannot join
    // two pointers.
    const std::string folder = std::string(sortByCategory) + "Music/";
    const auto put = [&](const std::string& name, const Sound& sound) { studio.sound(folder + name + ".mp3", sound); };
    put("ObjectMerge", effect(Pop, 3).with(effect(Sparkle, 1).quieter(6), 0.05));
    put("Victory", jingle(Jingle::Win).with(effect(Cheer).quieter(4), 0.4));
    // A line is both the file's name and the words spoken, so rewording one also moves its file:
    // "uh oh!" goes to "uh oh!_Zabrin.mp3", exclamation mark included.
    for (const char* line : {"awesome!", "excellent!", "good job!", "superb!", "well done!", "wonderful!",
                             "have another go!", "you can do it!", "try again!", "uh oh!", "oops!"}) {
        std::string words = line;
        // Only the spoken copy gets a capital; the file's name keeps the line as written. A line
        // must not be empty, since its first letter is written to.
        words[0] = char(std::toupper(words[0]));
        put(std::string(line) + "_Zabrin", voice(words, Speaker::Child));
    }
    // These files go where zabrinSays points, not into the folder above. The label names the file
    // and the spoken text feeds the voice.
    for (const Thing& thing : fruitsAndVegetables())
        studio.sound(zabrinSays(thing.label), voice(thing.spoken + "!", Speaker::Child));
}

void sortingGameSounds(Studio& studio)
{
    const std::string folder = std::string(sortingGames) + "Music/";
    studio.sound(folder + "bg 1.mp3", music::backing(Tune::Toybox, Instrument::Marimba, 3));
    studio.sound(folder + "bg 2.mp3", music::backing(Tune::Hopscotch, Instrument::Vibraphone, -2));
    studio.sound(folder + "pick.mp3", effect(PickUp, 2));
    studio.sound(folder + "right.mp3", effect(Correct, 2).with(effect(Snap, 1).quieter(6)));
    studio.sound(folder + "victory.mp3", jingle(Jingle::Fanfare).with(effect(Applause).quieter(6), 0.5));
}

void matchingGameSounds(Studio& studio)
{
    // ObjectMerge and Victory are also names in the sort-by-category set, with other sounds; the
    // folder alone keeps them apart.
    const std::string folder = std::string(matchingGames) + "Music/";
    studio.sound(folder + "Click.mp3", effect(Click, 3));
    studio.sound(folder + "ObjectMerge.mp3", effect(Magic, 1).with(effect(Chime, 1).quieter(6), 0.05));
    studio.sound(folder + "Victory.mp3", jingle(Jingle::Success, 1).with(effect(Cheer).quieter(4), 0.4));
}

void cook(Studio& studio)
{
    zabrin(studio);
    sortingGameSounds(studio);
    matchingGameSounds(studio);
}

const Recipe recipe{"sorting-sounds", cook};

} // namespace
} // namespace studio::sorting
