/*
 * Describes acts as data: each function returns steps, and a step runs a move over a part of the
 * act, from one fraction of its length to another. comingAlive() turns the fractions into frames
 * and applies the moves to the body and its shadow. Steps may overlap, and so a hop and a walk
 * make one gait. The moves written out here end at rest or after whole turns, which lets the next
 * step or the exit take over without a jump.
 */
#include "studio/tracing/dots/Acts.h"

namespace studio::dots::acts {
namespace {

/// Farther than half of the widest screen.
constexpr double offScreen = 1750;

/// Rises from 0 to 1 and falls back.
double swellOf(double t, int times = 1)
{
    // The square keeps the value from going negative. With times = 2 it peaks at t = 0.25 and 0.75
    // and is 0 between; `times` must be whole for it to end at 0.
    return std::pow(std::sin(pi * t * times), 2);
}

Move rearUp(int times)
{
    return [=](double t) {
        const double amount = swellOf(t, times);
        return Pose{.y = -22 * amount, .scaleY = 1 + 0.07 * amount, .rotation = 7 * amount};
    };
}

/// To the left and back, facing the way it goes.
Move thereAndBack(double distance)
{
    return [=](double t) {
        // The far point is reached at t = 0.46 and home at 0.92. The facing crosses zero at 0.45
        // and again at 0.95, so it turns round at the far end and once more when back. The factor
        // 6 with the clamp squeezes a turn into about 0.05 of the time.
        const double facing = std::clamp(std::cos(2 * pi * (t - 0.2)) * 6, -1.0, 1.0);
        return Pose{.x = -distance * swellOf(std::min(t / 0.92, 1.0)), .scaleX = t > 0.97 || t < 0.2 ? 1 : facing};
    };
}

Move turning(double turns)
{
    // Whole numbers of turns end looking as they began.
    return [=](double t) { return Pose{.rotation = 360 * turns * eased(Ease::QuadInOut, t)}; };
}

} // namespace

Move lift(double degrees, int times)
{
    return [=](double t) { return Pose{.rotation = degrees * swellOf(t, times)}; };
}

Act call()
{
    // Two rears share the first 0.7, and the second sound falls on the start of the bounce.
    return {
        .steps = {{0, 0.7, rearUp(2)}, {0.7, 1, moves::bounce(50)}}, .flourish = Flourish::Calls, .secondSound = 0.7};
}

Act callAndLeap()
{
    return {.steps = {{0, 0.5, rearUp(1)}, {0.55, 1, moves::bounce(150, 2)}}, .flourish = Flourish::Calls};
}

Act leap(int times, double height)
{
    return {.steps = {{0.05, 1, moves::bounce(height, times)}}, .flourish = Flourish::Sparkles};
}

Act hopAbout()
{
    // Both steps span the whole act, so the five hops are carried along by the trip to the left.
    return {.steps = {{0, 1, moves::bounce(130, 5)}, {0, 1, thereAndBack(300)}}, .firstSound = 0};
}

Act walk()
{
    return {.steps = {{0, 1, thereAndBack(280)}, {0, 1, moves::bounce(18, 8)}, {0, 1, moves::wobble(2.5, 4)}},
            .flourish = Flourish::Calls};
}

Act waddle()
{
    return {.steps = {{0.05, 0.4, moves::bounce(140)}, {0.4, 1, moves::wobble(10, 3)}, {0.4, 1, moves::drift(60)}}};
}

Act fly()
{
    // Goes left first, crosses the middle at the top, 190 up at t = 0.5, and comes down on the
    // right. The swell brings the sideways motion to rest at both ends.
    const Move loop = [](double t) {
        return Pose{.x = -300 * std::sin(2 * pi * t) * swellOf(t),
                    .y = -190 * std::sin(pi * t),
                    .rotation = 12 * std::sin(2 * pi * t)};
    };
    return {.steps = {{0, 1, loop}, {0, 1, moves::bob(12, 6)}}, .pivotHeight = 0.5, .flourish = Flourish::Notes};
}

Act hover()
{
    Act act = fly();
    act.flourish = Flourish::Sparkles;
    return act;
}

Act drive()
{
    // At t = 0.5 the position jumps from -1750 to 1750, which goes unseen because both lie off the
    // screen.
    const Move lap = [](double t) {
        return Pose{.x = t < 0.5 ? -offScreen * eased(Ease::QuadIn, 2 * t)
                                 : offScreen * (1 - eased(Ease::QuadOut, 2 * t - 1))};
    };
    return {.steps = {{0, 0.25, moves::breathe(0.06, 2)}, {0.22, 1, lap}, {0.22, 1, moves::bob(4, 9)}},
            .flourish = Flourish::Puffs,
            .firstSound = 0};
}

Act rock(Flourish flourish)
{
    return {.steps = {{0, 0.6, moves::wobble(13, 2)}, {0.6, 1, moves::bounce(130)}},
            .flourish = flourish,
            .secondSound = 0.6};
}

Act somersault()
{
    // The turn is over at 0.46, before the leap lands at 0.6. The pivot at half the height makes
    // it spin about its middle rather than its feet.
    return {.steps = {{0.05, 0.6, moves::bounce(200)}, {0.05, 0.46, turning(-1)}, {0.6, 1, moves::bounce(60, 2)}},
            .pivotHeight = 0.5,
            .flourish = Flourish::Sparkles};
}

Act roll()
{
    // Goes right first and then left. Turn and distance share one factor, so at t = 0.25 it is 325
    // away and turned by 64 degrees.
    const Move rolling = [](double t) {
        const double way = std::sin(2 * pi * t) * std::sin(pi * t);
        return Pose{.x = 460 * way, .rotation = 90 * way};
    };
    return {.steps = {{0.05, 0.3, moves::bounce(120)}, {0.2, 1, rolling}}, .pivotHeight = 0.5};
}

Act whirl(Flourish flourish)
{
    return {.steps = {{0.05, 0.5, turning(-1)}, {0.55, 1, turning(1)}, {0, 1, moves::bounce(70, 2)}},
            .pivotHeight = 0.5,
            .flourish = flourish};
}

Act pirouette()
{
    // The width follows a cosine through two full spins, and a negative scale shows the subject
    // mirrored.
    const Move spin = [](double t) { return Pose{.scaleX = std::cos(4 * pi * eased(Ease::SineInOut, t))}; };
    return {.steps = {{0.05, 0.6, spin}, {0.6, 1, moves::bounce(90, 2)}}, .flourish = Flourish::Sparkles};
}

Act jiggle()
{
    // Width grows as height shrinks by the same amount, and the factor 1 - t lets the five swings
    // die out.
    const Move quiver = [](double t) {
        const double wave = 0.2 * std::sin(10 * pi * t) * (1 - t);
        return Pose{.scaleX = 1 + wave, .scaleY = 1 - wave};
    };
    return {.steps = {{0.05, 0.35, moves::bounce(150)}, {0.33, 1, quiver}}, .flourish = Flourish::Hearts};
}

Act giggle()
{
    return {.steps = {{0.05, 0.9, moves::bounce(26, 9)}, {0, 1, moves::wobble(7, 2)}}, .flourish = Flourish::Hearts};
}

Act dance(Flourish flourish)
{
    return {.steps = {{0, 1, moves::wobble(9, 3)}, {0, 1, moves::drift(70, 3)}, {0, 1, moves::bounce(44, 6)}},
            .flourish = flourish};
}

Act swell()
{
    // The size returns to 1 at the very end, while vanish, which starts slightly earlier, already
    // hides it. With 80 frames that is frame 58, the first one hidden; shifting either step could
    // show the snap.
    const Move inflate = [](double t) { return Pose{.scale = t < 1 ? 1 + 0.4 * t + 0.02 * std::sin(10 * pi * t) : 1}; };
    const Move vanish = [](double t) { return Pose{.alpha = t > 0 && t < 1 ? 0.0 : 1.0}; };
    return {.steps = {{0.05, 0.55, inflate}, {0.54, 0.72, vanish}, {0.72, 1, moves::bounce(90)}},
            .flourish = Flourish::Burst};
}

Act pose(Flourish flourish)
{
    return {.steps = {{0, 1, moves::breathe(0.035, 4)}, {0, 1, moves::wobble(2, 2)}}, .flourish = flourish};
}

} // namespace studio::dots::acts
