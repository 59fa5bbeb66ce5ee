#pragma once

#include "platform/geometry/Color.h"

#include <array>

namespace studio {

using platform::Color;

namespace palette {

inline constexpr Color ink = Color::rgb(0x3B2F4A);
inline constexpr Color cream = Color::rgb(0xFFF8E7);
inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color red = Color::rgb(0xFF6B6B);
inline constexpr Color orange = Color::rgb(0xFF9F45);
inline constexpr Color yellow = Color::rgb(0xFFD43B);
inline constexpr Color green = Color::rgb(0x69DB7C);
inline constexpr Color teal = Color::rgb(0x38D9C0);
inline constexpr Color blue = Color::rgb(0x4DABF7);
inline constexpr Color purple = Color::rgb(0x9775FA);
inline constexpr Color pink = Color::rgb(0xF783AC);
inline constexpr Color wood = Color::rgb(0xE2AE74);
inline constexpr Color brown = Color::rgb(0xA9714B);
/// A green that is deep enough to carry white.
inline constexpr Color emerald = Color::rgb(0x40C463);
/// The inside of a mouth.
inline constexpr Color throat = Color::rgb(0x6B2545);
/// Unseen, yet it is measured and catches touches.
inline constexpr Color clear = white.withAlpha(0);

inline constexpr std::array rainbow{red, orange, yellow, green, teal, blue, purple, pink};

/// The rainbow's colours, round and round.
constexpr Color nth(int index)
{
    return rainbow[std::size_t(index) % rainbow.size()];
}

} // namespace palette

constexpr Color shade(Color color, double amount = 0.2)
{
    return color.mixed(palette::ink, amount);
}
constexpr Color tint(Color color, double amount = 0.5)
{
    return color.mixed(palette::white, amount);
}

/// From 0 for black to 1 for white.
constexpr double brightness(Color color)
{
    return (0.3 * color.red + 0.59 * color.green + 0.11 * color.blue) / 255;
}

} // namespace studio
