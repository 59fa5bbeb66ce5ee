#include "platform/raster/Pixels.h"

#include <cstring>

namespace platform {
namespace {

// Four pixels at a time, in whatever vector registers the processor has.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Halves = std::uint16_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

Quad load(const Pixel* pixels)
{
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

void store(Pixel* pixels, Quad quad)
{
    std::memcpy(pixels, &quad, sizeof quad);
}

bool isZero(Quad quad)
{
    return (Pairs(quad)[0] | Pairs(quad)[1]) == 0;
}

Quad fadedQuad(Quad pixels, Quad alphas)
{
    const auto scale = [factors = Halves(alphas | alphas << 16)](Halves channels) {
        const Halves product = channels * factors + 128;
        return (product + (product >> 8)) >> 8;
    };
    return Quad(scale(Halves(pixels) & 255) | scale(Halves(pixels) >> 8) << 8);
}

} // namespace

void setRow(Pixel* row, int count, Pixel color)
{
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            row[i] = color;
        return;
    }
    const Quad quad = Quad{} + color;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        store(row + i, quad);
        store(row + i + 4, quad);
        store(row + i + 8, quad);
        store(row + i + 12, quad);
    }
    for (; i + 4 <= count; i += 4)
        store(row + i, quad);
    store(row + count - 4, quad);
}

void blendRow(Pixel* row, int count, Pixel color)
{
    if (alphaOf(color) == opaque)
        return setRow(row, count, color);
    const Quad kept = Quad{} + (opaque - alphaOf(color));
    int i = 0;
    for (; i + 4 <= count; i += 4)
        store(row + i, color + fadedQuad(load(row + i), kept));
    for (; i < count; ++i)
        row[i] = over(color, row[i]);
}

void blendRow(Pixel* row, int count, const Pixel* above, unsigned alpha)
{
    // Looking for clear or opaque pixels pays in long rows only; short ones are the edges of things.
    const bool isLong = count > 64;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad quad = load(above + i);
        if (isLong && isZero(quad))
            continue;
        if (alpha != opaque)
            quad = fadedQuad(quad, Quad{} + alpha);
        const Quad kept = ~quad >> 24;
        store(row + i, isLong && isZero(kept) ? quad : quad + fadedQuad(load(row + i), kept));
    }
    for (; i < count; ++i)
        row[i] = over(faded(above[i], alpha), row[i]);
}

void maskRow(Pixel* row, int count, const Pixel* mask)
{
    int i = 0;
    for (; i + 4 <= count; i += 4)
        store(row + i, fadedQuad(load(row + i), load(mask + i) >> 24));
    for (; i < count; ++i)
        row[i] = faded(row[i], alphaOf(mask[i]));
}

} // namespace platform
