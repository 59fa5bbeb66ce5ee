/*
 * Each eye is drawn about the origin at one fixed size, then scaled by the radius asked for over
 * that size.
 */
#include "studio/kit/things/Eyes.h"

namespace studio::things {

using namespace palette;

namespace {

/// The radius at which the eyes are drawn.
constexpr double drawn = 32;

} // namespace

Art openEye(double radius)
{
    // Later shapes cover earlier ones, so the highlight must follow the pupil.
    return (fill(circle({}, drawn), white) + fill(circle({-5, 3}, 18), ink) + fill(circle({-11, -4}, 6), white))
        .scaled(radius / drawn);
}

Art laughingEye(double radius)
{
    return stroke(svg("M-22 8 Q0 -22 22 8"), ink, 9).scaled(radius / drawn);
}

Art sleepingEye(double radius)
{
    return stroke(svg("M-22 0 Q0 24 22 0"), ink, 9).scaled(radius / drawn);
}

} // namespace studio::things
