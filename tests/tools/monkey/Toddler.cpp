/*
 * Turns random draws into touches, key presses and waits, one whim for each act(). The Random is
 * shared with the Monkey, so one draw more or less here changes everything that follows for a
 * given seed. The pauses let simulated time pass, and without them a romp would not reach its end.
 */
#include "tests/tools/monkey/Toddler.h"

namespace pipkinvale::monkey {

void Toddler::act()
{
    const int whim = m_random.range(1, 100);
    if (whim <= 42) {
        tapSomething();
    } else if (whim <= 54) {
        // Drawn once, so that the 2 to 4 taps all land on the same spot.
        const Point spot = somewhere();
        for (int taps = m_random.range(2, 4); taps > 0; --taps)
            m_child.tapAt(spot);
    } else if (whim <= 82) {
        drag();
    } else if (whim <= 92) {
        useManyFingers();
    } else if (whim <= 94) {
        device().pressBackKey();
    } else if (whim <= 96) {
        visitBackground();
    } else {
        pause(4);
    }
    pause(0.4);
}

Point Toddler::somewhere()
{
    const auto things = Child::seeAll([](const ClipPtr& clip) { return !clip->name().empty(); });
    for (int tries = 0; tries < 6 && !things.empty() && m_random.chance(0.9); ++tries) {
        const ClipPtr thing = m_random.pick(things);
        const Rect box = thing->stageBounds().intersected(stage().screen());
        // The middle of the visible part: a box 200 wide at x 100 gives an x from 140 to 260.
        const Point spot{box.x + box.width * m_random.real(0.2, 0.8), box.y + box.height * m_random.real(0.2, 0.8)};
        // The back button would otherwise end most visits at once.
        if (!box.isNull() && (thing->name() != "homeButton" || m_random.chance(0.1)))
            return spot;
    }
    return anywhere();
}

Point Toddler::anywhere()
{
    return {m_random.unit() * stage().size().width, m_random.unit() * stage().size().height};
}

void Toddler::drag()
{
    m_child.pressAt(somewhere());
    for (int legs = m_random.range(1, 3); legs > 0; --legs) {
        // One goal in twenty may lie off the glass: on a 1280 by 720 screen, x runs from -640 to
        // 1920.
        const Point goal = m_random.chance(0.05) ? anywhere() * 2 - stage().screen().centre() : somewhere();
        m_child.slideTo(goal, 1ms * m_random.range(30, 500));
        if (m_random.chance(0.01))
            device().pressBackKey();
        if (m_random.chance(0.01))
            visitBackground();
    }
    m_child.lift();
}

void Toddler::useManyFingers()
{
    Input& input = Input::current();
    std::vector<int> fingers{1, 2, 3, 4};
    fingers.resize(std::size_t(m_random.range(2, 4)));
    for (int finger : fingers) {
        input.press(finger, somewhere());
        pause(m_random.chance(0.15) ? 2 : 0.1);
    }
    // The fingers lift in another order than they came down.
    m_random.shuffle(fingers);
    for (int finger : fingers) {
        const Point end = somewhere();
        input.move(finger, end);
        pause(0.1);
        input.release(finger, end);
    }
}

void Toddler::visitBackground()
{
    Input::current().cancelAll();
    device().setActive(false);
    pause(3);
    device().setActive(true);
}

} // namespace pipkinvale::monkey
