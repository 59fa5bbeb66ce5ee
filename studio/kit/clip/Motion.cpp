/*
 * Makes moves: functions from a time t, 0 to 1, to a Pose that differs from the resting one. The
 * looping waves share swinging(), which feeds a sine to a small pose function, while leap() serves
 * both bounce() and hop(). Others wrap a given move and change only the time it is asked for, or
 * round its result. Each move captures its settings by value, so it can outlive the call that made
 * it.
 */
#include "studio/kit/clip/Motion.h"

#include <algorithm>

namespace studio::moves {
namespace {

using platform::pi;
using platform::Point;

/// The share of a leap that is spent in the air.
constexpr double airborne = 0.75;

/// Makes a pose of a sine wave's value, -1 to 1.
Move swinging(int cycles, double phase, std::function<Pose(double)> pose)
{
    // Whole cycles bring the wave back to its start at t = 1. The phase is a share of a cycle, so
    // 0.25 starts at the crest.
    return [=](double t) { return pose(std::sin(2 * pi * (t * cycles + phase))); };
}

/// One leap: up and down again, then a squash on the ground.
Pose leap(double t, double height)
{
    // The flight is a parabola: at t = 0.375, halfway through the air, the offset is the full
    // height upwards and the stretch is at its greatest, 0.06. Both sines are zero at take-off and
    // landing, so the two parts join without a jump.
    if (t < airborne) {
        const double flight = t / airborne;
        const double stretch = 0.06 * std::sin(pi * flight);
        return {.y = -height * 4 * flight * (1 - flight), .scaleX = 1 - stretch, .scaleY = 1 + stretch};
    }
    const double squash = 0.12 * std::sin(pi * (t - airborne) / (1 - airborne));
    return {.scaleX = 1 + squash, .scaleY = 1 - squash};
}

double fractionOf(double value)
{
    // Rounding down makes negative values wrap too: -0.25 gives 0.75. A whole number gives 0,
    // never 1.
    return value - std::floor(value);
}

} // namespace

Move bob(double height, int cycles, double phase)
{
    return swinging(cycles, phase, [=](double wave) { return Pose{.y = -height * wave}; });
}

Move drift(double width, int cycles, double phase)
{
    return swinging(cycles, phase, [=](double wave) { return Pose{.x = width * wave}; });
}

Move wobble(double degrees, int cycles, double phase)
{
    return swinging(cycles, phase, [=](double wave) { return Pose{.rotation = degrees * wave}; });
}

Move pulse(double amount, int cycles, double phase)
{
    return swinging(cycles, phase, [=](double wave) { return Pose{.scale = 1 + amount * wave}; });
}

Move breathe(double amount, int cycles, double phase)
{
    // The width goes against the height, at 0.6 of its strength: an amount of 0.03 at the crest
    // gives 1.03 high and 0.982 wide.
    return swinging(cycles, phase,
                    [=](double wave) { return Pose{.scaleX = 1 - 0.6 * amount * wave, .scaleY = 1 + amount * wave}; });
}

Move twinkle(int cycles, double phase)
{
    return swinging(cycles, phase,
                    [](double wave) { return Pose{.scale = 0.8 + 0.2 * wave, .alpha = 0.7 + 0.3 * wave}; });
}

Move glimmer(int cycles, double phase, double dimmest)
{
    constexpr int steps = 6;
    return swinging(cycles, phase, [=](double wave) {
        // Snaps the wave to one of seven levels, 0/6 to 6/6. Waves of 0 and 0.1 both land on 3/6,
        // which is an alpha of 0.775 with the default dimmest, so neighbouring frames often share
        // a pose.
        const double step = std::round((wave + 1) / 2 * steps) / steps;
        return Pose{.alpha = dimmest + (1 - dimmest) * step};
    });
}

Move bobInTurn(double height, int turns, int turn)
{
    const Move bobOnce = [=](double t) { return Pose{.y = -height * std::sin(2 * pi * eased(Ease::SineInOut, t))}; };
    // Brings any turn into range, also a negative one: of 4 turns, 5 becomes 1 and -1 becomes 3.
    // The number of turns must not be zero.
    return inTurn(bobOnce, turns, (turn % turns + turns) % turns);
}

Move spin(double turns)
{
    return [=](double t) { return Pose{.rotation = 360 * turns * t}; };
}

Move bounce(double height, int cycles, double phase)
{
    return recurring([=](double t) { return leap(t, height); }, cycles, phase);
}

Move recurring(Move move, int cycles, double phase)
{
    return [=, move = std::move(move)](double t) { return move(fractionOf(t * cycles + phase)); };
}

Move inTurn(Move move, int turns, int turn, double length)
{
    return [=, move = std::move(move)](double t) {
        // Time since the turn began, in shares, wrapping round the end of the stretch. For turn 1
        // of 4, t = 0.375 gives 0.5, the middle of a move one share long; t = 0 gives 3, so it
        // rests. A long last turn runs on into the start of the next loop.
        const double share = fractionOf(t - double(turn) / turns) * turns;
        return share < length ? move(share / length) : Pose{};
    };
}

Move stepped(Move move, int steps)
{
    return [=, move = std::move(move)](double t) {
        // Frame times are fractions that a product may leave just short of a whole step.
        constexpr double slack = 1e-9;
        return move(std::floor(t * steps + slack) / steps);
    };
}

Move rounded(Move move)
{
    return [move = std::move(move)](double t) {
        Pose pose = move(t);
        pose.x = std::round(pose.x);
        pose.y = std::round(pose.y);
        return pose;
    };
}

Move popIn()
{
    return [](double t) { return Pose{.scale = eased(Ease::BackOut, t)}; };
}

Move popOut()
{
    return [](double t) { return Pose{.scale = 1 - eased(Ease::BackIn, t)}; };
}

Move fadeIn()
{
    return [](double t) { return Pose{.alpha = t}; };
}

Move fadeOut()
{
    return [](double t) { return Pose{.alpha = 1 - t}; };
}

Move press()
{
    // A fading sine: about 0.88 at t = 0.25, a slight overshoot to 1.03 at t = 0.75, and exactly 1
    // at both ends.
    return [](double t) { return Pose{.scale = 1 - 0.18 * std::sin(2 * pi * t) * (1 - t) * (1 - t / 2)}; };
}

Move swell(double amount)
{
    return [amount](double t) { return Pose{.scale = 1 + amount * std::sin(pi * t)}; };
}

Move slide(Point from, Point to, Ease ease)
{
    return [=](double t) {
        const Point offset = lerp(from, to, eased(ease, t));
        return Pose{.x = offset.x, .y = offset.y};
    };
}

Move hop(Point from, Point to, double height, int hops)
{
    return [=](double t) {
        const double within = fractionOf(t * hops);
        // The way is covered only in the air, so the thing stands still while it squashes. With 2
        // hops, t = 0.25 is two thirds through the first flight, a third of the way in all; t = 1
        // lands exactly on the end.
        const Point offset = lerp(from, to, (std::floor(t * hops) + std::min(within / airborne, 1.0)) / hops);
        Pose pose = leap(within, height);
        pose.x += offset.x;
        pose.y += offset.y;
        return pose;
    };
}

} // namespace studio::moves
