#pragma once

#include <cstdint>

namespace platform {

/// An sRGB colour with straight alpha.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value)
    {
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    }

    constexpr std::uint32_t toRgb() const { return std::uint32_t(red << 16 | green << 8 | blue); }
    constexpr Color withAlpha(double opacity) const { return {red, green, blue, std::uint8_t(opacity * 255 + 0.5)}; }

    /// Moves `amount` (0 to 1) of the way to `other`, keeping the alpha.
    constexpr Color mixed(Color other, double amount) const
    {
        const auto mix = [amount](int from, int to) { return std::uint8_t(from + (to - from) * amount + 0.5); };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), alpha};
    }

    bool operator==(const Color&) const = default;
};

/// Mixes everything drawn with one colour and keeps its alpha. Amount 0 is no tint, 1 a flat one.
struct Tint {
    Color color;
    float amount = 0;

    bool operator==(const Tint&) const = default;
};

} // namespace platform
