/*
 * Holds two tables for the popping games, one for objects that rise and one for objects that fall.
 * A row ties a name suffix to its numbers and to functions that choose its sounds. kindOf() finds
 * the row for a suffix, and the functions in it then turn a face number or a label into a sound
 * path.
 */
#include "GamesAS/kit/Voices.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "GamesAS/sorting/popping/PopTheObjects.h"

#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

const std::string folder = "SWFandMusic/Popping Games/Music/";

std::string balloonBurst(int)
{
    return "CommonSounds/other sounds/BalloonBurst6.mp3";
}

std::string bubblePop(int)
{
    return "CommonSounds/other sounds/BubblePop1.mp3";
}

// Faces 3 and 6 share one recording, 5 and 8 another. Any other number, such as 1 or 4, takes the
// second file, so no face is left without a sound.
std::string asteroidBurst(int face)
{
    switch (face) {
    case 3:
    case 6:
        return folder + "Pop_asteroids1.mp3";
    case 5:
    case 8:
        return folder + "Pop_asteroids3.mp3";
    default:
        return folder + "Pop_asteroids2.mp3";
    }
}

std::string jellySquelch(int)
{
    return folder + "Pop_jellies.mp3";
}

std::string fruitSquash(int)
{
    return folder + "Pop_fruit.mp3";
}

// The label plays no part; the number in the file name is drawn anew on each call.
std::string monsterGiggle(const std::string&)
{
    return folder + "MonsterBallonSound" + std::to_string(Utilities::randomRange(1, 4)) + ".mp3";
}

std::string shapeName(const std::string& label)
{
    return label.empty() ? std::string() : voiceOf(label + " Quorin");
}

std::string colourName(const std::string& label)
{
    return label.empty() ? std::string() : nameByZabrin(label);
}

} // namespace

// The suffix has to match a row exactly, case included, or else the table's `otherKind` is
// returned. The reference points into this Flow and must not outlive it.
const ObjectKind& Flow::kindOf(const std::string& suffix) const
{
    const auto kind = std::ranges::find(kinds, suffix, &ObjectKind::suffix);
    return kind == kinds.end() ? otherKind : *kind;
}

Flow risingObjects()
{
    return {
        .direction = -1,
        .kinds = {{"Ballons", 0.6, false, balloonBurst, monsterGiggle},
                  {"Shapes", 0.5, false, bubblePop, shapeName},
                  {"Asteroids", 0.35, false, asteroidBurst}},
        .otherKind = {"", 0.35},
    };
}

Flow fallingObjects()
{
    // A suffix without a row still gets a burst function here, one that returns an empty path, and
    // still has its colour named.
    return {
        .direction = 1,
        .spareFaces = 1,
        .oneBurstAtATime = false,
        .burst = Burst::Splash,
        .voiceAfterTap = false,
        .kinds = {{"Jellies", 0.35, true, jellySquelch, colourName},
                  {"Vegetables", 0.45, true, fruitSquash, colourName},
                  {"Fruits", 0.4, true, fruitSquash, colourName},
                  {"Candies", 0.35, false, fruitSquash, colourName}},
        .otherKind = {"", 0, false, [](int) { return std::string(); }, colourName},
    };
}

} // namespace pipkinvale::sorting
