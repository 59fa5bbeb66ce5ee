#pragma once

#include "platform/raster/Pixels.h"

#include <cstring>

// Four pixels at a time, in whatever vector registers the processor has, or eight in the wide registers of newer
// processors. The arithmetic is the same lane by lane at either width, so that both give the very same pixels.
// Everything here is inlined into its caller, which may be compiled for the wide registers alone.

// A vector of eight is passed in memory where the caller lacks the wide registers; nothing here is ever called so.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {

using Quad = std::uint32_t __attribute__((vector_size(16)));
using Octet = std::uint32_t __attribute__((vector_size(32)));

inline constexpr int quadSize = 4;

template <class Lanes>
inline constexpr int laneCount = sizeof(Lanes) / sizeof(Pixel);

template <class Lanes = Quad>
[[gnu::always_inline]] inline Lanes load(const Pixel* pixels)
{
    Lanes lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

[[gnu::always_inline]] inline Quad loadQuad(const Pixel* pixels)
{
    return load<Quad>(pixels);
}

template <class Lanes>
[[gnu::always_inline]] inline void store(Pixel* pixels, const Lanes& lanes)
{
    std::memcpy(pixels, &lanes, sizeof lanes);
}

[[gnu::always_inline]] inline bool isZero(Quad quad)
{
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    return (Pairs(quad)[0] | Pairs(quad)[1]) == 0;
}

[[gnu::always_inline]] inline bool isZero(const Octet& octet)
{
    using Pairs = std::uint64_t __attribute__((vector_size(32)));
    const Pairs pairs = Pairs(octet);
    return (pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0;
}

template <class Lanes>
[[gnu::always_inline]] inline Lanes faded(const Lanes& pixels, const Lanes& alphas)
{
    typedef std::uint16_t Halves __attribute__((vector_size(sizeof(Lanes))));
    const Halves factors = Halves(alphas | alphas << 16);
    Halves even = Halves(pixels) & 255, odd = Halves(pixels) >> 8;
    even = even * factors + 128;
    odd = odd * factors + 128;
    return Lanes((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) >> 8) << 8);
}

template <class Lanes>
[[gnu::always_inline]] inline Lanes over(const Lanes& above, const Lanes& below)
{
    return above + faded(below, ~above >> 24);
}

} // namespace platform

#pragma GCC diagnostic pop
