#pragma once

#include "platform/core/Current.h"
#include "platform/display/Clip.h"

namespace platform {

/// The root of the display list, in screen pixels, and the channel for the app's named events.
class Stage : public Clip, public Current<Stage> {
public:
    explicit Stage(Size size);

    /// The screen, measured once.
    Size size() const { return m_size; }
    Rect screen() const { return {0, 0, m_size.width, m_size.height}; }
    ClipPtr handle() { return asClip(); }

    /// Timeline ticks a second. At 0 they stop, while timers, tweens and touches go on.
    double frameRate() const;
    void setFrameRate(double rate);

    /// Where the primary pointer is, or was last.
    Point pointer() const;

    /// Calls the event's listeners (Scope::onEvent) before it returns.
    void dispatch(const std::string& event);
    TaskList<ActionTask>& listenersOf(const std::string& event) { return m_eventListeners[event]; }

private:
    Size m_size;
    std::map<std::string, TaskList<ActionTask>> m_eventListeners;
};

inline Stage& stage()
{
    return Stage::current();
}

} // namespace platform
