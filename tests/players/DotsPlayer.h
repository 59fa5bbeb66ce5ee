#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// A dot picture as the child sees it.
struct DotsInSight {
    /// Waits for a picture with dots.
    explicit DotsInSight(Child& child);

    int count() const { return int(dots.size()); }
    const ClipPtr& dot(int number) const { return dots.at(std::size_t(number - 1)); }
    Point place(int number) const { return dot(number)->toStage({}); }
    /// Whether the segment that leads to this dot shows.
    bool isReached(int number) const;

    /// One stroke from dot to dot, or a tap on each. Both throw Stuck at a dot that does not join.
    void drag(int from, int to) const;
    void tap(int from, int to) const;
    void watchItComeAlive() const;

    Child& child;
    ClipPtr picture;
    std::vector<ClipPtr> dots;

private:
    void expectJoin(int number) const;
};

} // namespace pipkinvale
