/*
 * Turns a moment t of a loop into the Stance held at that moment, by adding swings, beats and
 * ramps from Rhythm.h to resting values. The functions keep no state, so moments can be asked for
 * in any order. Counts of cycles and beats are whole, which brings the curves at t = 1 back to
 * where they were at t = 0 and closes the loop.
 */
#include "studio/kit/cast/Dances.h"

#include "studio/kit/cast/Rhythm.h"

namespace studio::cast::dances {

Stance sway(double t)
{
    const double side = swing(t, 2);
    // The arms trail the body by a tenth of a swing, through the phase of -0.1.
    return {.leftArm = 125 + 28 * swing(t, 2, -0.1),
            .rightArm = 125 - 28 * swing(t, 2, -0.1),
            .mouth = Mouth::Grin,
            .eyes = Eyes::Happy,
            .turn = 0.6 * side,
            .lean = 9 * side,
            .squash = 0.04 - 0.07 * beat(t, 4),
            .step = 14 * side,
            .leftFoot = 18 * std::max(0.0, side),
            .rightFoot = 18 * std::max(0.0, -side)};
}

Stance jump(double t)
{
    // In step with the three leaps: the arms are lowest, at 35, halfway through the crouch and
    // highest, at 145, at the top of the flight.
    const double arms = 90 - 55 * swing(t, 3, 0.1);
    return leaping(
        {.leftArm = arms, .rightArm = arms, .mouth = Mouth::Grin, .gaze = {0, -0.3}, .lean = 5 * swing(t, 1)}, t, 3,
        84);
}

Stance twist(double t)
{
    const double side = swing(t, 4);
    return {.leftArm = 70 + 36 * side,
            .rightArm = 70 - 36 * side,
            .mouth = t < 0.5 ? Mouth::Grin : Mouth::Oh,
            .gaze = {0.8 * side, 0},
            .turn = side,
            .lean = -6 * side,
            .squash = 0.12 * beat(t, 1) * beat(t, 1),
            .step = 18 * side};
}

Stance stomp(double t)
{
    const double side = swing(t, 2);
    return {.leftArm = 80 + 50 * side,
            .rightArm = 80 - 50 * side,
            .mouth = Mouth::Open,
            .jaw = 0.65 + 0.25 * beat(t, 4),
            .gaze = {-0.5 * side, 0.4},
            .lean = 11 * side,
            .squash = 0.08 - 0.12 * beat(t, 4),
            .leftFoot = 48 * std::max(0.0, side),
            .rightFoot = 48 * std::max(0.0, -side)};
}

Stance disco(double t)
{
    // Stays at -1 until 0.42, crosses to 1 by 0.54, holds until 0.88 and is back at -1 when the
    // loop ends.
    const double side = 2 * (ramp(t, 0.42, 0.54) - ramp(t, 0.88, 1)) - 1;
    const double reach = 112 + 40 * beat(t, 4);
    return {.leftArm = std::lerp(reach, 20.0, (side + 1) / 2),
            .rightArm = std::lerp(20.0, reach, (side + 1) / 2),
            .mouth = Mouth::Grin,
            .gaze = {0.7 * side, -0.7},
            .turn = 0.8 * side,
            .lean = side * (3 + 6 * beat(t, 4)),
            .squash = 0.06 - 0.1 * beat(t, 4),
            .step = 20 * side};
}

Stance flap(double t)
{
    // Eight flaps over four leaps make two for each leap.
    const double arms = 85 + 42 * swing(t, 8);
    return leaping({.leftArm = arms,
                    .rightArm = arms,
                    .mouth = Mouth::Ah,
                    .eyes = Eyes::Happy,
                    .lean = 6 * swing(t, 1, 0.25),
                    .step = 40 * swing(t, 1)},
                   t, 4, 32);
}

} // namespace studio::cast::dances
