#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::tracing {

/// The little character that the child leads along the strokes, with the sparkles under it.
class Tracer {
public:
    /// Shows it idle, in one of its looks.
    Tracer(Scope& item, const Clip& letter, int look);

    const ClipPtr& clip() const { return m_clip; }
    /// In the item clip's space.
    void standAt(Point spot) const;
    bool reaches(const Node& food) const { return m_mouth->hitTestObject(food); }

    // Each act ends the one before.

    void idle();
    /// Makes the face for a wrong touch, and then idles.
    void puzzle();
    bool isPuzzled() const;
    void eat();
    /// Shrinks away: `onDive` is the moment for its sound.
    void zoomOut(Action onDive, Action then);

private:
    /// The frames of its body.
    enum Act { Idle = 1, Puzzled, Eating, ZoomingOut };

    void start(Act act);

    ClipPtr m_clip;
    ClipPtr m_sparkles;
    ClipPtr m_body;
    ClipPtr m_mouth;
    Scope m_act;
};

} // namespace pipkinvale::tracing
