/*
 * Turns a scroll position into the place and window of a clip, and changes that position by
 * finger, tween or momentum. A press leads to grab; follow makes it a drag once the finger passes
 * the slop, and letGo either rests or hands over to coast. Each motion lives in m_motion, which is
 * closed before the next one starts, so that two never write the position at once. The press
 * listener sits in m_scope and outlasts them.
 */
#include "platform/input/Scroller.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"

#include <utility>

namespace platform {
namespace {

// Fractions of the screen's height. The slop is generous, since a small child's tap slips.
constexpr double slop = 0.03;
constexpr double restingSpeed = 0.00004; // per millisecond

/// How much of the finger's way the content follows beyond an end.
constexpr double overshootGive = 0.35;
// The time in which each falls to 1/e.
constexpr Duration speedMemory = 50ms;
// A flick at 1 unit per millisecond glides on for about 350 units.
constexpr Duration friction = 350ms;
constexpr Duration brakeBeyondEnd = 35ms;
constexpr Duration springBack = 90ms;

// Two short steps multiply to the same factor as one long step, so the fading does not depend on
// the refresh rate.
double decay(Duration elapsed, Duration timeConstant)
{
    return std::exp(-elapsed / timeConstant);
}

} // namespace

Scroller::Scroller(Scope& owner, Setup setup)
    : m_setup(std::move(setup)), m_scope(owner), m_home(m_setup.content->position())
{
    const Clip& content = *m_setup.content;
    const Rect art = content.localBounds();
    const Rect inSight = content.matrix().inverted().map(m_setup.viewport);
    const double extent = m_setup.extent.value_or(along({art.right(), art.bottom()}));
    // Content that reaches 1500 with sight ending at 1000 can scroll by 500; content that already
    // fits gets 0.
    m_maxPosition = std::max(0.0, extent - along({inSight.right(), inSight.bottom()}));
    show(0);
    m_scope.onPress(m_setup.touchArea, [this] { grab(); });
}

Scroller::~Scroller()
{
    m_setup.content->setPosition(m_home);
    m_setup.content->setWindow(std::nullopt);
}

void Scroller::jumpTo(double position)
{
    rest();
    show(clamped(position));
}

void Scroller::glideTo(double position, Duration duration)
{
    rest();
    m_state = State::Coasting;
    const auto glide = [this, from = m_position, to = clamped(position), last = now()](double progress) mutable {
        const double next = std::lerp(from, to, progress);
        // No time passed would mean a division by zero. The speed is worked out before show
        // overwrites m_position.
        if (const Duration elapsed = now() - std::exchange(last, now()); elapsed > 0ms)
            m_speed = (next - m_position) / elapsed.count();
        show(next);
    };
    m_motion.tween(duration, glide).then([this] { rest(); });
}

void Scroller::setSuspended(bool suspended)
{
    m_suspended = suspended;
    // Jumping to where it stands stops any motion, and brings content that is beyond an end back
    // to that end.
    if (suspended)
        jumpTo(m_position);
}

void Scroller::grab()
{
    if (m_suspended)
        return;
    // Asked before rest resets the state. A press that catches moving content thus does not also
    // tap what lies under it.
    if (isMoving())
        Input::current().cancelTap();
    rest();
    m_state = State::Held;
    m_grabbedAt = stage().pointer();
    m_motion.onMove([this] { follow(); });
    m_motion.onRelease([this] { letGo(); });
    m_motion.everyRefresh([this, before = m_position, last = now()]() mutable {
        if (const Duration elapsed = now() - std::exchange(last, now()); elapsed > 0ms) {
            const double present = (m_position - std::exchange(before, m_position)) / elapsed.count();
            // Smooths out uneven steps: after 16 ms the old speed still weighs about 73%. A finger
            // that stops before lifting lets the speed fade, so the content is not flung.
            m_speed = std::lerp(present, m_speed, decay(elapsed, speedMemory));
        }
    });
}

void Scroller::follow()
{
    if (m_state == State::Held) {
        if (std::abs(along(stage().pointer() - m_grabbedAt)) < slop * stage().size().height)
            return;
        m_state = State::Dragged;
        // Anchored where the slop was passed, so the content does not leap by the distance already
        // covered.
        m_anchor = m_position + pointerInContentUnits();
        Input::current().cancelTap();
    }
    const double wanted = m_anchor - pointerInContentUnits();
    // With an end at 500, a wanted 600 shows 535; within the range nothing changes.
    show(std::lerp(clamped(wanted), wanted, overshootGive));
}

void Scroller::letGo()
{
    // Content caught in mid-bounce may be held beyond an end, and still has to coast back.
    if (m_state == State::Held && m_position == clamped(m_position))
        return rest();
    // Not rest, which would clear the speed that coast starts from.
    m_motion.close();
    m_state = State::Coasting;
    m_motion.everyRefresh([this, last = now()]() mutable { coast(now() - std::exchange(last, now())); });
}

void Scroller::coast(Duration elapsed)
{
    const double next = m_position + m_speed * elapsed.count();
    // From 495 at speed 1 with an end at 500, 16 ms give 511, so 11 beyond: the speed drops to
    // about 0.63 and 509.2 is shown.
    const double beyond = next - clamped(next);
    m_speed *= decay(elapsed, beyond == 0 ? friction : brakeBeyondEnd);
    show(clamped(next) + beyond * decay(elapsed, springBack));

    const double pixelsPerUnit = distance(m_setup.content->toStage({1, 0}), m_setup.content->toStage({}));
    const bool isSlow = std::abs(m_speed) * pixelsPerUnit < restingSpeed * stage().size().height;
    // Both are needed, since the speed can die out while the content is still springing back. The
    // jump then closes the last fraction of a pixel.
    if (isSlow && std::abs(beyond) * pixelsPerUnit < 1)
        jumpTo(m_position);
}

void Scroller::rest()
{
    m_motion.close();
    m_state = State::Resting;
    m_speed = 0;
}

void Scroller::show(double position)
{
    Clip& content = *m_setup.content;
    m_position = position;
    content.setPosition(m_home - (m_setup.axis == Axis::Horizontal ? Point{position * content.scaleX(), 0}
                                                                   : Point{0, position * content.scaleY()}));
    // Worked out after the move, since the viewport stays put in the parent and so shifts within
    // the content.
    content.setWindow(Path::rectangle(content.matrix().inverted().map(m_setup.viewport)));
}

double Scroller::pointerInContentUnits() const
{
    // Taking off the position cancels the content's own scrolling, so the result changes with the
    // finger alone.
    return along(m_setup.content->fromStage(stage().pointer())) - m_position;
}

double Scroller::clamped(double position) const
{
    return std::clamp(position, 0.0, m_maxPosition);
}

} // namespace platform
