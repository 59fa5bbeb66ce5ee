#pragma once

#include "GamesAS/kit/GameSounds.h"

#include <array>
#include <map>

namespace pipkinvale::feeding {

inline constexpr int monsterCount = 4;

enum class OrderRule { shuffledOnce, fixedOrder, reshuffledPerCycle };

/// The sound that each frame label cues.
using Cues = std::map<std::string, std::string>;

/// The clips that show one frame, drawn by chance for the whole visit.
struct BackgroundRule {
    std::vector<std::string> clips;
    /// By default the last frame of "bg".
    std::optional<int> lastFrame;
};

/// All in which one feeding game differs from the others. Effects and voices lie under "CommonSounds/", and an empty
/// path is silence. The music is the one that the content clip names.
struct FeedingVariant {
    /// Empty: the content clip itself. Its items, and each one's pieces, are as many as it holds.
    std::string containerName;
    /// Each item lives in an activity clip, with a monster of its own.
    bool inActivities = false;

    OrderRule orderRule = OrderRule::shuffledOnce;
    /// The item numbers, where they do not come in rising order.
    std::vector<int> ownOrder;
    /// The voice that names each item.
    std::vector<std::string> arrTitleSnds;

    SoundSource soundSource = SoundSource::ownChannels;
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
    /// For monsters that leave with a whole act of noises, in place of `retreatSnd` and `extraSnd`.
    std::array<Cues, monsterCount> retreatCues;

    bool hasNextButton = true;
    /// The feedings between two victory clips. None: the game has no end.
    std::optional<int> victoryEvery = 3;
    /// The advert shows while a food is put together.
    bool topBanner = false;
    /// Play waits for a tap on "HomeScreen".
    bool startScreen = false;
    BackgroundRule bgFrameRule;
    std::function<void(const Clip& content)> layout;
    /// Any further pieces are there from the start.
    std::size_t mostPopIns = 4;
    /// From the last piece to the monster's call.
    Duration nameDelayMs{500};
};

} // namespace pipkinvale::feeding
