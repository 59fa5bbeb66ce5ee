#pragma once

#include "studio/kit/art/Dots.h"
#include "studio/kit/clip/Clip.h"

namespace studio::dots {

/// How far a dot, with its area for the finger, reaches past the top and the bottom of its picture.
inline constexpr double dotMargin = 42;
/// No two dots are closer, so that a finger on one never lands on another.
inline constexpr double dotSpacing = 140;
inline constexpr int mostDots = 10;

/// A picture to join: the pale art, the segments, the numbered dots and the finishing animation, all in the art's
/// coordinates. `beneath` stays for as long as the picture does.
Clip joinable(const Art& art, const DottedContour& contour, const Clip& done, Color lineColor, const Art& beneath = {});

/// The picture half joined, for a button.
Art halfJoined(const Art& art, Color lineColor);

/// A place about its centre, in a haze against which pale art and a thin line can be seen.
Clip hazyPlace(const Clip& place);

} // namespace studio::dots
