#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::tracing {

/// The parts of an item clip that belong to one of its strokes.
struct Stroke {
    /// Finds the parts, and puts them all out of sight. `number` counts from 1.
    Stroke(const Clip& letter, int number, bool hasOwnFill);

    /// Every stroke of the item, in the order of writing.
    static std::vector<Stroke> allOf(const Clip& letter, bool haveOwnFills);

    /// Shows the way: the guide line and the food at its end.
    void announce() const;
    /// Never takes back what has been revealed.
    void revealUpTo(int frame) const;
    void revealAll() const { revealUpTo(reveal->totalFrames()); }
    /// Whether this stroke starts where the other one's food was.
    bool startsAtEndOf(const Stroke& before) const;

    std::vector<Point> controlPoints;
    /// The mark on the second control point.
    ClipPtr start;
    /// Where the finger has to stay.
    ClipPtr band;
    ClipPtr reveal;
    /// Its own, or the one that all the strokes share.
    ClipPtr fill;
    ClipPtr guideLine;
    ClipPtr arrows;
    ClipPtr food;
    ClipPtr foodBackdrop;
    /// It is marked to run on into the next stroke without a meal.
    bool isFoodless = false;
};

} // namespace pipkinvale::tracing
