#include "GamesAS/stories/PlacingStep.h"

#include <algorithm>

namespace pipkinvale::stories {

void PlacingStep::offer(Thing thing)
{
    ++m_offered;
    if (!thing.standIn)
        thing.standIn = thing.clip;
    const auto press = std::make_shared<Handle>();
    *press = m_step.onPress(thing.clip, [this, thing, press] { lift(thing, *press); });
}

void PlacingStep::lift(const Thing& thing, const Handle& press)
{
    play(m_rules.pickSound);
    const Point home = thing.clip->position();
    thing.standIn->setPosition(home);
    thing.standIn->raise();

    const Action letGo = m_held.once<>([=, this] { drop(thing, press, home); });
    m_held.drag(thing.standIn, letGo);
    if (m_rules.dropsOnLeaving)
        m_held.on(storyClip(), Touch::Out, letGo);
    if (thing.onLift)
        thing.onLift();
}

void PlacingStep::drop(const Thing& thing, const Handle& press, Point home)
{
    m_held.close();
    const auto place =
        std::ranges::find_if(thing.places, [&](const NodePtr& node) { return thing.standIn->hitTestObject(*node); });
    if (place == thing.places.end()) {
        play(m_rules.wrongSound);
        thing.standIn->setPosition(home);
        if (thing.onMiss)
            thing.onMiss();
        return;
    }

    press.cancel();
    play(m_rules.rightSound);
    ++m_placed;
    if (thing.onPlaced)
        thing.onPlaced(std::size_t(place - thing.places.begin()));
    if (m_placed == m_offered)
        allPlaced();
}

} // namespace pipkinvale::stories
