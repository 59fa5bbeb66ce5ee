#pragma once

#include "platform/core/Current.h"
#include "platform/core/TaskList.h"
#include "platform/core/Time.h"

#include <map>
#include <optional>

namespace platform {

/// Keeps the app's time. A host tells it how late it is, and it runs whatever has fallen due, in order.
class Loop : public Current<Loop> {
public:
    ~Loop();

    Duration now() const { return m_now; }

    /// One turn: the timers and ticks that are due, then the refresh steps, then the retired objects go.
    void advanceTo(Duration time);
    /// When the next timer or tick falls due, so that a host can sleep until then.
    std::optional<Duration> nextDue() const;
    /// Whether a tween or a scroller wants a turn at the display's rate.
    bool isAnimating() const;

    double frameRate() const { return m_frameRate; }
    void setFrameRate(double ticksPerSecond);
    /// The ticks so far: the stage's frame count, on which the beats of all clips are counted.
    std::uint64_t ticks() const { return m_ticks; }

    /// Keeps an object alive until the turn ends, for one that is dropped inside its own callback.
    void retire(std::shared_ptr<void> object) { m_retired.push_back(std::move(object)); }
    void dropRetired();

    // What scopes enlist their tasks with.
    void schedule(Duration delay, const std::shared_ptr<ActionTask>& task);
    TaskList<ActionTask>& frameSteps() { return m_frameSteps; }
    TaskList<ActionTask>& refreshSteps() { return m_refreshSteps; }

private:
    void runDueTimers();
    void tick();

    Duration m_now{0};
    double m_frameRate = 24;
    Duration m_nextTick{1000.0 / 24};
    std::uint64_t m_ticks = 0;
    std::multimap<Duration, std::weak_ptr<ActionTask>> m_timers;
    TaskList<ActionTask> m_frameSteps;
    TaskList<ActionTask> m_refreshSteps;
    std::vector<std::shared_ptr<void>> m_retired;
};

/// Lets go of an object that may be in the middle of a call. `owner` is empty afterwards.
template <class Owner>
void retire(Owner& owner)
{
    Loop::current().retire(std::move(owner));
    owner = nullptr;
}

} // namespace platform
