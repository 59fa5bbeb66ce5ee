#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Traces the item that is on the screen, with a finger that wobbles by 2% of the screen's height.
class TracingHand {
public:
    explicit TracingHand(Child& child) : m_child(child), m_letter(child.waitToReach("iObject")->parent()) {}

    /// The first stroke whose guide shows, or 0 when none does. Strokes count from 1.
    int strokeShown() const;
    /// The stroke's middle line on the screen.
    std::vector<Point> lineOf(int stroke) const;
    /// The dots and arrowheads that show the way along the stroke, in the order in which they lead, and then its food.
    std::vector<Point> guideOf(int stroke) const;

    /// Waits for the stroke to begin, takes the character unless the finger is still down, and leads it over this
    /// share of the stroke. The finger stays down.
    void lead(int stroke, double share = 1);
    void lift();
    /// Stroke after stroke, as each guide shows, until the last food has been eaten and no guide follows.
    void traceAll();
    /// Until the next item has taken this one's place.
    void waitForNextItem() const;

    ClipPtr part(const std::string& name, int stroke) const { return m_letter->child(name + std::to_string(stroke)); }
    const ClipPtr& letter() const { return m_letter; }

private:
    Child& m_child;
    ClipPtr m_letter;
    bool m_isDown = false;
    /// The tremor has a chance of its own, so that it takes nothing from the game's.
    Random m_tremor{std::uint64_t(now().count())};
};

} // namespace pipkinvale
