#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

#include <map>
#include <memory>

namespace pipkinvale::stories {

using StepMaker = std::function<std::unique_ptr<StoryMiniGame>()>;

/// `step<giftPacking>(gift)` builds `giftPacking(gift)` afresh each time the story comes to its frame.
template <class Step, class... Args>
StepMaker step(Args... args)
{
    return [args...] { return std::make_unique<Step>(args...); };
}

/// What the host does on one frame of the story clip.
struct StoryFrame {
    enum class Buttons { Both, NextOnly, PreviousOnly };
    /// Gets a scope that closes when the story leaves the frame, and the story clip.
    using Dressing = std::function<void(Scope& frame, const Clip& story)>;

    /// Without one, the frame holds a scene that plays by itself, and has no buttons.
    StepMaker step;
    Buttons buttons = Buttons::Both;
    /// Where Next ends, as a fraction of the screen's width.
    double nextAt = 1;
    /// Shows the child's earlier choices, right after the scene or the step has started.
    Dressing dress;
    /// A sound that the frame starts, and that leaving the frame does not stop.
    std::string cue;
    Duration cueDelay{0};
    /// The top banner is asked for.
    bool banner = false;
};

/// A story, as the host runs it. The table is built anew for each visit, so the child's choices can be plain structs
/// that its rows share: the step writes into one, and the dressings of later frames read it.
///
///     const auto gift = std::make_shared<Gift>();
///     {4, {.step = step<giftPacking>(gift)}},
///     {5, {.dress = [gift](Scope&, const Clip& story) { wrap(*story.child("sc.overallView"), *gift); }}},
struct Story {
    /// When the top banner goes. Unless it is `Never`, it is asked for at the start.
    enum class Banner { UntilStepEnds, UntilFrameEnds, Never };
    /// What follows a step that finishes with a victory.
    enum class StepVictory { Full, Short };

    /// From the start of the closing scene, on the clip's last frame, to the victory clip.
    Duration finalDelay{0};
    bool endsWithAdvertChance = true;
    StepVictory stepVictory = StepVictory::Full;
    Banner banner = Banner::UntilStepEnds;
    /// Going to the background stops every sound, even while the photo dialog is the cause.
    bool silencesOnDeactivate = false;
    /// By number. Any other frame is a plain scene.
    std::map<int, StoryFrame> frames;
};

} // namespace pipkinvale::stories
