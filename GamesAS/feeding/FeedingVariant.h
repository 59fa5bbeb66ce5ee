#pragma once

#include "platform/core/Time.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pipkinvale::feeding {

inline constexpr int monsterCount = 4;

enum class OrderRule { shuffledOnce, fixedOrder, reshuffledPerCycle };

/// How one clip of the content is sized. It is centred across the screen and stands on the bottom edge.
struct Fit {
    enum class Side { Height, Width };

    Side side = Side::Height;
    /// Of the screen's same side.
    double fraction = 1;
    /// Pixels below the bottom edge.
    double sunk = 0;
};

struct Layout {
    Fit table;
    Fit items;
    Fit monsters;
};

/// All in which one feeding game differs from the others. Items are numbered from 0. Effects and voices lie under
/// "CommonSounds/", and an empty path is silence.
struct FeedingVariant {
    std::string containerName;
    int itemCount = 20;
    OrderRule orderRule = OrderRule::shuffledOnce;
    /// The monster, 0 to 3, that eats an item.
    std::function<int(int item)> monsterRule = [](int item) { return item / 5; };
    /// The frame, from 1, that shows the item in that monster's mouth.
    std::function<int(int item)> eatingRule = [](int item) { return item % 5 + 1; };
    /// The voice that names each item.
    std::vector<std::string> arrTitleSnds;
    std::string musicPath;

    std::string whoopSnd = "y_activities/win.mp3";
    std::string rightSnd = "Sfx/SfxBeep4.mp3";
    std::string wrongSnd = "xtra/Wrong3.mp3";
    std::string poppingSnd = "whistle/WhistleShort11.mp3";
    std::string slurpSnd = "eating/Slurp16.mp3";
    std::string eatingSnd = "eating/Chew1.mp3";
    std::string retreatSnd = "whistle/Whistle2.mp3";
    std::string burpSnd;
    /// Each monster's own noise as it leaves.
    std::array<std::string, monsterCount> extraSnd;

    bool hasNextButton = true;
    /// The feedings between two victory clips. None: the game has no end.
    std::optional<int> victoryEvery = 3;
    Layout layout;
    /// From the last piece to the monster's call.
    platform::Duration nameDelayMs{500};
};

} // namespace pipkinvale::feeding
