#pragma once

#include "platform/geometry/Color.h"

#include <vector>

// Arithmetic on single pixels and on rows of them. An alpha or a coverage runs from 0 to 255.

namespace platform {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

inline constexpr unsigned opaque = 255;

constexpr unsigned alphaOf(Pixel pixel)
{
    return pixel >> 24;
}

constexpr Pixel faded(Pixel pixel, unsigned alpha)
{
    constexpr std::uint64_t lanes = 0x00FF00FF00FF00FF;
    const std::uint64_t product = ((pixel | std::uint64_t{pixel} << 24) & lanes) * alpha + 0x0080008000800080;
    const std::uint64_t result = (product + (product >> 8 & lanes)) >> 8 & lanes;
    return Pixel(result | result >> 24);
}

constexpr Pixel over(Pixel above, Pixel below)
{
    return above + faded(below, opaque - alphaOf(above));
}

constexpr Pixel toPixel(Color color)
{
    return faded(0xFF000000 | color.toRgb(), color.alpha);
}

/// Sets the pixels, whatever they were.
void setRow(Pixel* row, int count, Pixel color);
/// Lays a colour over the pixels.
void blendRow(Pixel* row, int count, Pixel color);
/// Lays other pixels over them.
void blendRow(Pixel* row, int count, const Pixel* above, unsigned alpha);
/// Fades each pixel by the alpha of the mask's.
void maskRow(Pixel* row, int count, const Pixel* mask);

/// How many pixels at a time the row functions may take on this processor: 4, and on most also 8, which they take
/// unless told otherwise. Every width gives the same pixels.
std::vector<int> rowWidths();
void useRowWidth(int lanes);

} // namespace platform
