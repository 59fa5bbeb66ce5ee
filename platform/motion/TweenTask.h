#pragma once

#include "platform/core/TaskList.h"
#include "platform/display/Handles.h"
#include "platform/motion/Tween.h"

#include <optional>

namespace platform {

/// The running state behind a Tween handle.
struct TweenTask : ActionTask {
    struct Change {
        Property property;
        std::optional<double> from;
        double to;
    };

    static std::shared_ptr<TweenTask> start(NodePtr node, Duration duration, std::function<void(double)> apply);

    bool wantsDisplayRate() const override;
    void step();
    void begin();
    void show(double progress);

    NodePtr node;
    std::vector<Change> changes;
    std::function<void(double)> apply;
    std::function<void()> completion;
    Duration duration{};
    Ease ease = Ease::QuadOut;
    int repeats = 0;
    bool yoyo = false;
    /// Moves only when the stage's frame count reaches a multiple of this; 0 for every turn of the display.
    int beat = 0;
    std::uint64_t shownOnBeat = 0;

    /// When the first pass begins; a pause pushes it on.
    Duration beginsAt{};
    std::optional<Duration> pausedAt;
    bool hasBegun = false;
};

} // namespace platform
