#include "platform/core/Loop.h"

#include "platform/display/Clip.h"

#include <utility>

namespace platform {
namespace {

/// After a longer stall the ticks go on from the present, in place of racing to catch up.
constexpr Duration longestCatchUp = 250ms;
/// Absorbs the rounding of sums such as 60 x (1000 / 60).
constexpr Duration slack{1e-4};

} // namespace

Duration now()
{
    return Loop::current().now();
}

Loop::~Loop()
{
    dropRetired();
}

void Loop::advanceTo(Duration time)
{
    time = std::max(time, m_now);
    if (time - m_nextTick > longestCatchUp)
        m_nextTick = time;
    const auto tickIsDue = [this](Duration by) { return m_frameRate > 0 && m_nextTick <= by + slack; };
    while (tickIsDue(time)) {
        m_now = std::clamp(m_nextTick, m_now, time);
        runDueTimers();
        if (tickIsDue(m_now))
            tick();
    }
    m_now = time;
    runDueTimers();
    m_refreshSteps.run();
    dropRetired();
}

std::optional<Duration> Loop::nextDue() const
{
    std::optional<Duration> due;
    if (!m_timers.empty())
        due = m_timers.begin()->first;
    if (m_frameRate > 0)
        due = std::min(due.value_or(m_nextTick), m_nextTick);
    return due;
}

bool Loop::isAnimating() const
{
    bool wanted = false;
    m_refreshSteps.forEach([&](const Task& step) { wanted = wanted || step.wantsDisplayRate(); });
    return wanted;
}

void Loop::setFrameRate(double ticksPerSecond)
{
    if (ticksPerSecond == m_frameRate)
        return;
    m_frameRate = ticksPerSecond;
    if (m_frameRate > 0)
        m_nextTick = m_now + Duration(1s) / m_frameRate;
}

void Loop::schedule(Duration delay, const std::shared_ptr<ActionTask>& task)
{
    m_timers.emplace(m_now + std::max(delay, Duration(0)), task);
}

void Loop::runDueTimers()
{
    // Taken out first, so that a timer which sets another cannot hold up the turn.
    std::vector<std::weak_ptr<ActionTask>> due;
    while (!m_timers.empty() && m_timers.begin()->first <= m_now + slack)
        due.push_back(m_timers.extract(m_timers.begin()).mapped());
    for (const auto& weak : due)
        if (const auto timer = weak.lock(); timer && timer->isActive())
            timer->run();
}

void Loop::tick()
{
    m_nextTick += Duration(1s) / m_frameRate;
    ++m_ticks;
    Clip::advanceAll();
    m_frameSteps.run();
}

void Loop::dropRetired()
{
    while (!m_retired.empty())
        std::exchange(m_retired, {}).clear();
}

} // namespace platform
