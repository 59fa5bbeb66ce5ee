#pragma once

#include "studio/kit/art/Arrange.h"

// What the drawings of this folder share.

namespace studio::things {

inline constexpr Color leafGreen = Color::rgb(0x44B556);
inline constexpr Color lightGreen = Color::rgb(0x9BDC5A);
inline constexpr Color darkGreen = Color::rgb(0x268A4F);
inline constexpr Color berryRed = Color::rgb(0xF0384A);

/// Placed and sized as the pictures of the set are.
inline Art likePicture(const Art& art)
{
    return art.fitted(200, 200).centred();
}

/// A region with a darker crescent along its lower right.
inline Art plump(const Path& region, Color color, double depth = 12)
{
    return fill(region, shade(color, 0.14)) + fill(region, color).at(-depth, -depth * 0.7).clippedTo(region);
}

/// A pointed leaf that grows upwards from the origin.
inline Art leaf(double length, double width, Color color = leafGreen)
{
    Path blade;
    blade.moveTo({}).quadTo({-width, -length / 2}, {0, -length}).quadTo({width, -length / 2}, {}).close();
    return fill(blade, color) + stroke(polyline({{0, -length * 0.1}, {0, -length * 0.72}}), tint(color, 0.35), 3);
}

/// A curved highlight.
inline Art gleam(Point centre, double radius, double from = 195, double to = 245)
{
    return stroke(arc(centre, radius, from, to), palette::white.withAlpha(0.5), 9);
}

} // namespace studio::things
