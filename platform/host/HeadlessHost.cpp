/*
 * Drives the runtime by hand: each step() pumps http, then moves the loop on by one refresh
 * interval, and the run methods repeat it. Painting happens only on request.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/render/QtConvert.h"

namespace platform {

HeadlessHost::HeadlessHost(const RuntimeSetup& setup) : m_runtime(setup)
{
    ensureQtRunning();
    workers().setAwaited(true);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step()
{
    http().pump();
    Loop::current().advanceTo(now() + refreshInterval);
}

void HeadlessHost::run(Duration time)
{
    runUntil([] { return false; }, time);
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, Duration limit)
{
    // The hundredth of an interval absorbs rounding, so a limit of three intervals ends after
    // three steps and not four.
    const Duration end = now() + limit - refreshInterval / 100;
    while (!condition()) {
        if (now() >= end)
            return false;
        step();
    }
    return true;
}

bool HeadlessHost::paint()
{
    if (!m_renderer)
        m_renderer.emplace(int(stage().size().width), int(stage().size().height));
    return !m_renderer->paint(stage()).empty();
}

Image HeadlessHost::screenshot()
{
    // Called for its effect: it makes the renderer if there is none, and an unchanged frame is
    // still the right picture.
    paint();
    return m_renderer->frame();
}

} // namespace platform
