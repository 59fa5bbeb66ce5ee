#pragma once

#include "tests/support/Child.h"

namespace pipkinvale::monkey {

/// Touches the glass with no plan at all.
class Toddler {
public:
    Toddler(Child& child, Random& random) : m_child(child), m_random(random) {}

    /// One whim: a tap, a drag, a handful of fingers, the back key, a trip to the background.
    void act();
    void tapSomething() { m_child.tapAt(somewhere()); }

private:
    /// Mostly on a thing, sometimes beside it.
    Point somewhere();
    Point anywhere();
    void drag();
    void useManyFingers();
    void visitBackground();
    void pause(double longestSeconds) { m_child.wait(1s * m_random.real(0, longestSeconds)); }

    Child& m_child;
    Random& m_random;
};

} // namespace pipkinvale::monkey
