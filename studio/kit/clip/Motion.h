#pragma once

#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"
#include "platform/motion/Easing.h"

#include <functional>
#include <vector>

namespace studio {

using platform::Ease;
using platform::eased;

/// How a placed thing differs from where it was put: an offset, and a turn and a scale about its own origin.
struct Pose {
    double x = 0;
    double y = 0;
    double scale = 1;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    platform::Tint tint;
};

/// A pose for each moment of a stretch of frames, from t = 0 to t = 1.
using Move = std::function<Pose(double t)>;

/// Ready moves. Those that loop end where they began, and take the number of cycles and a phase from 0 to 1.
namespace moves {

Move bob(double height = 10, int cycles = 1, double phase = 0);
Move drift(double width = 30, int cycles = 1, double phase = 0);
Move wobble(double degrees = 5, int cycles = 1, double phase = 0);
Move pulse(double amount = 0.06, int cycles = 1, double phase = 0);
/// Squash and stretch about the origin, for something that stands on it.
Move breathe(double amount = 0.03, int cycles = 1, double phase = 0);
Move twinkle(int cycles = 1, double phase = 0);
/// Brightens and dims in a few steps, and keeps its size: a glow that holds each step costs nothing to show, where a
/// twinkling one is drawn afresh on every frame.
Move glimmer(int cycles = 1, double phase = 0, double dimmest = 0.55);
Move spin(double turns = 1);
/// Leaps on the spot, and squashes on landing.
Move bounce(double height = 60, int cycles = 1, double phase = 0);

/// One bob of the stretch's share `1 / turns`, the `turn`th, and stillness for the rest: things that bob in turn
/// keep a screen alive, and only those whose turn it is are painted again.
Move bobInTurn(double height, int turns, int turn);

/// A move that starts afresh each time it ends, like one of many drops that fall for ever.
Move recurring(Move move, int cycles = 1, double phase = 0);
/// Plays `move` once, from the start of the `turn`th of `turns` equal shares of the stretch and for `length` shares,
/// and holds still for the rest. Turns that overlap make a wave that runs along a row and then rests.
Move inTurn(Move move, int turns, int turn, double length = 1);
/// The same move in `steps` poses, each held for its share of the stretch: a move timed for 24 frames a second, played
/// at 60, still changes 24 times a second, and is painted only as often.
Move stepped(Move move, int steps);
/// The same move with its offsets rounded to whole units: a slow drift is painted again only when it has gone a whole
/// pixel, and not by a fraction on every frame.
Move rounded(Move move);

Move popIn();
Move popOut();
Move fadeIn();
Move fadeOut();
/// Dips and springs back, as a button does.
Move press();
/// Swells and shrinks back.
Move swell(double amount = 0.2);
/// Between two offsets from its place.
Move slide(platform::Point from, platform::Point to, Ease ease = Ease::QuadInOut);
/// The same, in leaps.
Move hop(platform::Point from, platform::Point to, double height = 80, int hops = 1);

} // namespace moves
} // namespace studio
