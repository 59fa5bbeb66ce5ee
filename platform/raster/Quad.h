#pragma once

#include "platform/raster/Pixels.h"

#include <cstring>

// Four pixels at a time, in whatever vector registers the processor has.

namespace platform {

using Quad = std::uint32_t __attribute__((vector_size(16)));

inline constexpr int quadSize = 4;

inline Quad loadQuad(const Pixel* pixels)
{
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void store(Pixel* pixels, Quad quad)
{
    std::memcpy(pixels, &quad, sizeof quad);
}

inline bool isZero(Quad quad)
{
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    return (Pairs(quad)[0] | Pairs(quad)[1]) == 0;
}

inline Quad faded(Quad pixels, Quad alphas)
{
    using Halves = std::uint16_t __attribute__((vector_size(16)));
    const auto scale = [factors = Halves(alphas | alphas << 16)](Halves channels) {
        const Halves product = channels * factors + 128;
        return (product + (product >> 8)) >> 8;
    };
    return Quad(scale(Halves(pixels) & 255) | scale(Halves(pixels) >> 8) << 8);
}

inline Quad over(Quad above, Quad below)
{
    return above + faded(below, ~above >> 24);
}

} // namespace platform
