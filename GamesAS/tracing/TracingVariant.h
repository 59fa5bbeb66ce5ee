#pragma once

#include "GamesAS/kit/GameSounds.h"
#include "GamesAS/tracing/Variety.h"

#include <functional>
#include <string>

namespace pipkinvale::tracing {

/// How the background and the item are sized. Both are always centred.
enum class Fitting {
    /// By the height; on a wide screen both are stretched to its shape.
    stretchBoth,
    /// The same, but the item keeps its proportions on every screen.
    stretchBackground,
    /// The item by the width and the background by the height, on every screen.
    itemByWidth,
};

enum class OrderRule { plain, interleaved };

/// How an item says that each of its strokes has a fill of its own.
enum class FillMode { byChild, byLabel };

/// Which strokes heed their marker and run on into the next one without a meal.
enum class FoodlessStrokes { all, notAfterZoomOut, none };

/// Where a finger that is behind the character may rest without tracing backwards.
enum class BackwardTest { drawnArea, boundingBox };

enum class SuccessLabels { wholePath, threeParts };

/// All in which the tracing games differ. The defaults are those of the lowercase letters.
struct TracingVariant {
    /// The path of the spoken name of each item, counted from 1.
    std::function<std::string(int item)> nameVoice;
    /// From the last food to the name; with none it sounds with the chime.
    Duration nameDelay = 1s;
    /// After this many items they start without their names; 0 sets no end.
    int particularValue = 0;
    /// Spoken before the first item's name.
    std::string openingInstruction;
    SoundSource soundSource = SoundSource::soundService;

    Fitting fitting = Fitting::stretchBoth;
    PairTable pairs = standardPairs();
    OrderRule orderRule = OrderRule::interleaved;
    int lowestBackground = 2;
    FillMode fillMode = FillMode::byChild;
    bool randomFood = false;

    bool hasDotStrokes = false;
    FoodlessStrokes foodlessStrokes = FoodlessStrokes::all;
    /// The food is eaten wherever the mouth meets it, and not only on the stroke's last piece.
    bool eatsOnAnyPiece = false;
    bool hidesArrowsAtMeal = true;
    BackwardTest backwardTest = BackwardTest::drawnArea;
    bool keepsPreviousReveal = false;
    bool answersWrongTouch = true;
    /// Arrows and food backdrops stay on their last frame, in place of hiding.
    bool keepsPlayedClips = false;

    SuccessLabels successLabels = SuccessLabels::wholePath;
    /// The success animation's background starts afresh with each item.
    bool rewindsSuccessBackground = false;
    bool hasNextButton = false;
    /// The shared victory clip after so many items takes the place of the success animation; 0 is never.
    int victoryEvery = 0;
};

/// The sound that a label of the success animation names; empty when it names none.
std::string soundOfLabel(const std::string& label, SuccessLabels rule);

} // namespace pipkinvale::tracing
