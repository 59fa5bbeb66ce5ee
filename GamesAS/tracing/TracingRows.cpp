/*
 * Describes each tracing game as a set of departures from the defaults in `TracingVariant`. A
 * member that is left out keeps its default, so changing a default changes every game that does
 * not name it. The names must follow the order in which the struct declares them, or the code does
 * not compile.
 */
#include "GamesAS/tracing/TracingRows.h"

#include "GamesAS/kit/Voices.h"

#include <array>

namespace pipkinvale::tracing {
namespace {

std::string letterVoice(int item)
{
    // Item 3 gives 'C'. The sum is an int, and the cast turns it back into a letter before the
    // text is joined on.
    return voiceOf(char('A' + item - 1) + std::string(" Tolsy"));
}

std::string shapeVoice(int item)
{
    constexpr std::array alphabetNameSndArr{"Square Quorin",   "Circle Quorin", "Rectangle Quorin", "Oval Quorin",
                                            "Triangle Quorin", "Heart Quorin",  "Diamond Quorin",   "Star Quorin",
                                            "Pentagon",        "Hexagon Quorin"};
    // Items count from 1 and the array from 0. `at` throws for an item outside 1 to 10, so a new
    // shape needs its entry here.
    return voiceOf(alphabetNameSndArr.at(std::size_t(item - 1)));
}

} // namespace

TracingVariant lowercaseLetters()
{
    return {
        .nameVoice = letterVoice,
        .hasDotStrokes = true,
    };
}

TracingVariant uppercaseLetters()
{
    // The empty `nameDelay` is zero, which makes the game speak the name at once and not a second
    // after the last food.
    return {
        .nameVoice = letterVoice,
        .nameDelay = {},
        .pairs = uppercasePairs(),
        .orderRule = OrderRule::plain,
        .lowestBackground = 1,
        .foodlessStrokes = FoodlessStrokes::notAfterZoomOut,
    };
}

TracingVariant numbers()
{
    return {
        .nameVoice = numberByTolsy,
        .fitting = Fitting::stretchBackground,
        .orderRule = OrderRule::plain,
        .backwardTest = BackwardTest::boundingBox,
        .keepsPreviousReveal = true,
        .keepsPlayedClips = true,
        .successLabels = SuccessLabels::threeParts,
    };
}

TracingVariant shapes()
{
    return {
        .nameVoice = shapeVoice,
        .fitting = Fitting::stretchBackground,
        .fillMode = FillMode::byLabel,
        .foodlessStrokes = FoodlessStrokes::none,
        .eatsOnAnyPiece = true,
        .hidesArrowsAtMeal = false,
        .backwardTest = BackwardTest::boundingBox,
        .rewindsSuccessBackground = true,
    };
}

TracingVariant monsterNumbers()
{
    // A `victoryEvery` above 0 sends each traced item to `countTowardsVictory`, so the settings
    // for `celebrate` play no part here.
    return {
        .nameVoice = numberByMorwin,
        .particularValue = 10,
        .openingInstruction = "SWFandMusic/DownloadSounds/trace the numbers_Morwin.mp3",
        .soundSource = SoundSource::ownChannels,
        .fitting = Fitting::itemByWidth,
        .orderRule = OrderRule::plain,
        .randomFood = true,
        .backwardTest = BackwardTest::boundingBox,
        .keepsPreviousReveal = true,
        .answersWrongTouch = false,
        .hasNextButton = true,
        .victoryEvery = 3,
    };
}

} // namespace pipkinvale::tracing
