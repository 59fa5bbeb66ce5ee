#pragma once

#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/geometry/Geometry.h"
#include "platform/motion/Easing.h"

#include <functional>

namespace platform {

class Node;

enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };

/// An animation by the clock, made by Scope::tween and described by a chain of calls:
///
///     round.tween(piece, 300ms).moveTo(home).ease(Ease::BackOut).then([this] { offerNext(); });
///
/// It eases out quadratically unless told otherwise. When it starts it takes its properties from older tweens;
/// one that loses them all ends without its completion, as does one that is cancelled.
class Tween : public Handle {
public:
    using Handle::Handle;

    /// From the value that the property has when the delay ends.
    Tween to(Property property, double value) const;
    /// Sets the value at once, and goes back to the present one.
    Tween from(Property property, double value) const;

    Tween x(double value) const { return to(Property::X, value); }
    Tween y(double value) const { return to(Property::Y, value); }
    Tween moveTo(Point point) const { return x(point.x).y(point.y); }
    Tween moveFrom(Point point) const { return from(Property::X, point.x).from(Property::Y, point.y); }
    Tween scaleTo(double scale) const { return to(Property::ScaleX, scale).to(Property::ScaleY, scale); }
    Tween scaleFrom(double scale) const { return from(Property::ScaleX, scale).from(Property::ScaleY, scale); }
    Tween rotateTo(double degrees) const { return to(Property::Rotation, degrees); }
    Tween fadeTo(double alpha) const { return to(Property::Alpha, alpha); }

    Tween ease(Ease ease) const;
    Tween delay(Duration delay) const;
    static constexpr int forever = -1;
    /// Plays `times` more passes.
    Tween repeat(int times) const;
    /// Every second pass runs backwards.
    Tween yoyo() const;
    /// Moves only on the stage's beat of `frames` frames, as what keeps that beat on the timelines does, and so needs
    /// no turns of the display between them; at frame rate 0, on every turn. For ambient motion: what answers a
    /// finger follows the display.
    Tween onBeat(int frames) const;
    /// Runs once the final values are set.
    Tween then(std::function<void()> completion) const;

    void pause() const;
    void resume() const;
};

/// Cancels every tween of the node, whatever its scope, and leaves the node as it stands.
void killTweens(const Node& node);

} // namespace platform
