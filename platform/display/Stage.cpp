/*
 * Passes frame rate and pointer queries on to the current Loop and Input, which must exist by
 * then, and runs the listeners of named events.
 */
#include "platform/display/Stage.h"

#include "platform/core/Loop.h"
#include "platform/input/Input.h"

namespace platform {

Stage::Stage(Size size) : Clip(nullptr, nullptr), m_size(size) {}

double Stage::frameRate() const
{
    return Loop::current().frameRate();
}

void Stage::setFrameRate(double rate)
{
    Loop::current().setFrameRate(rate);
}

Point Stage::pointer() const
{
    return Input::current().pointer();
}

void Stage::dispatch(const std::string& event)
{
    // The lookup inserts, so an event nobody listens to gets an empty list here.
    listenersOf(event).run();
}

} // namespace platform
