#pragma once

#include "platform/core/Scope.h"

namespace platform {

enum class Axis { Horizontal, Vertical };

/// Lets a finger drag a clip along one axis, with momentum and a bounce at the ends. Presses still reach what is in
/// the clip, but no tap does while it moves. Destroying the scroller puts the clip back as it was.
///
/// Positions are in the content's own units: 0 is where the content stood when the scroller took it.
class Scroller {
public:
    struct Setup {
        ClipPtr content;
        /// Where a drag may start: any node, the stage too.
        NodePtr touchArea;
        /// What stays in sight, in the units of the content's parent.
        Rect viewport;
        Axis axis = Axis::Horizontal;
        /// How far the content reaches from its origin. By default it is measured.
        std::optional<double> extent;
    };

    Scroller(Scope& owner, Setup setup);
    ~Scroller();

    double position() const { return m_position; }
    double maxPosition() const { return m_maxPosition; }
    /// Content units per millisecond, positive towards the end.
    double speed() const { return m_speed; }
    bool isMoving() const { return m_state == State::Dragged || m_state == State::Coasting; }

    void jumpTo(double position);
    void glideTo(double position, Duration duration = 500ms);
    /// A scroller that is suspended comes to rest and ignores the finger.
    void setSuspended(bool suspended);

private:
    enum class State { Resting, Held, Dragged, Coasting };

    void grab();
    void follow();
    void letGo();
    void coast(Duration elapsed);
    void rest();
    void show(double position);
    double along(Point point) const { return m_setup.axis == Axis::Horizontal ? point.x : point.y; }
    double pointerInContentUnits() const;
    double clamped(double position) const;

    Setup m_setup;
    Scope m_scope;
    Scope m_motion{m_scope};
    Point m_home;
    double m_position = 0;
    double m_maxPosition = 0;
    double m_speed = 0;
    State m_state = State::Resting;
    bool m_suspended = false;
    Point m_grabbedAt;
    double m_anchor = 0;
};

} // namespace platform
