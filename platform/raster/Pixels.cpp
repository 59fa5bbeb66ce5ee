#include "platform/raster/Pixels.h"

#include "platform/raster/Quad.h"

namespace platform {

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
    int i = 0;
    for (; i + 4 <= count; i += 4)
        store(row + i, over(Quad{} + color, loadQuad(row + i)));
    for (; i < count; ++i)
        row[i] = over(color, row[i]);
}

void blendRow(Pixel* row, int count, const Pixel* above, unsigned alpha)
{
    // Looking for clear or opaque pixels pays in long rows only; short ones are the edges of things.
    const bool isLong = count > 64;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad quad = loadQuad(above + i);
        if (isLong && isZero(quad))
            continue;
        if (alpha != opaque)
            quad = faded(quad, Quad{} + alpha);
        store(row + i, isLong && isZero(~quad >> 24) ? quad : over(quad, loadQuad(row + i)));
    }
    for (; i < count; ++i)
        row[i] = over(faded(above[i], alpha), row[i]);
}

void maskRow(Pixel* row, int count, const Pixel* mask)
{
    int i = 0;
    for (; i + 4 <= count; i += 4)
        store(row + i, faded(loadQuad(row + i), loadQuad(mask + i) >> 24));
    for (; i < count; ++i)
        row[i] = faded(row[i], alphaOf(mask[i]));
}

} // namespace platform
