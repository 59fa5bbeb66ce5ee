/*
 * Sets, blends and masks rows of premultiplied pixels, several at a time. Each public function
 * looks at `rowWidth` and calls either a wrapper built for AVX2, which runs the shared row
 * template on octets, or the same template on quads. The blending and masking templates pass what
 * is left of an octet row to quads and then to single pixels. `rowWidth` is one setting for the
 * whole program, and it never exceeds what the processor was found to have.
 */
#include "platform/raster/Pixels.h"

#include "platform/raster/Quad.h"

#include <algorithm>

#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {
namespace {

// Each row loop is written once for lanes of any width, and made at each width that the processor may have.

template <class Lanes>
[[gnu::always_inline]] inline void setRowIn(Pixel* row, int count, Pixel color)
{
    constexpr int lanes = laneCount<Lanes>;
    // The overlapping stores below need at least one whole vector of room. Shorter rows go from
    // octets to quads, and fewer than four pixels are written singly.
    if (count < lanes) {
        if constexpr (lanes > quadSize)
            return setRowIn<Quad>(row, count, color);
        for (int i = 0; i < count; ++i)
            row[i] = color;
        return;
    }
    const Lanes plain = Lanes{} + color;
    // A store that straddles two lines of the processor's cache costs two, so all but the first start on a multiple of
    // their width.
    int i = 0;
    // With 8 lanes and a row that starts 3 pixels past a boundary, the first store sets pixels 0
    // to 7 and `i` becomes 5, the first pixel on a boundary. Pixels 5 to 7 may be set twice, to
    // the same colour.
    if (const auto skew = int(reinterpret_cast<std::uintptr_t>(row) / sizeof(Pixel) % lanes); skew != 0) {
        store(row, plain);
        i = lanes - skew;
    }
    for (; i + 4 * lanes <= count; i += 4 * lanes) {
        store(row + i, plain);
        store(row + i + lanes, plain);
        store(row + i + 2 * lanes, plain);
        store(row + i + 3 * lanes, plain);
    }
    for (; i + lanes <= count; i += lanes)
        store(row + i, plain);
    // Ends exactly at the row's end, over pixels that may be set already. An aligned row of 10 in
    // quads is stored at 0, 4 and 6.
    store(row + count - lanes, plain);
}

template <class Lanes>
[[gnu::always_inline]] inline void blendRowIn(Pixel* row, int count, Pixel color)
{
    constexpr int lanes = laneCount<Lanes>;
    // An opaque colour leaves nothing of what is below, so the row need not be read.
    if (alphaOf(color) == opaque)
        return setRowIn<Lanes>(row, count, color);
    const Lanes above = Lanes{} + color;
    int i = 0;
    for (; i + lanes <= count; i += lanes)
        store(row + i, over(above, load<Lanes>(row + i)));
    // Runs are mostly whole quads long, so the rest of a row of octets is taken four at a time too.
    if constexpr (lanes > quadSize)
        return blendRowIn<Quad>(row + i, count - i, color);
    // No overlapping store here, unlike in `setRowIn`: a pixel blended twice would get the colour
    // twice.
    for (; i < count; ++i)
        row[i] = over(color, row[i]);
}

template <class Lanes>
[[gnu::always_inline]] inline void blendRowIn(Pixel* row, int count, const Pixel* above, unsigned alpha)
{
    constexpr int lanes = laneCount<Lanes>;
    // Looking for clear or opaque pixels pays in long rows only; short ones are the edges of things.
    const bool isLong = count > 64;
    int i = 0;
    for (; i + lanes <= count; i += lanes) {
        Lanes pixels = load<Lanes>(above + i);
        // A clear pixel is zero in all its channels and leaves the target as it was.
        if (isLong && isZero(pixels))
            continue;
        if (alpha != opaque)
            pixels = faded(pixels, Lanes{} + alpha);
        // The shift leaves only the inverted alphas, which are all zero when every lane is opaque.
        // Tested after fading, so that a faded pixel never counts as opaque.
        store(row + i, isLong && isZero(~pixels >> 24) ? pixels : over(pixels, load<Lanes>(row + i)));
    }
    if constexpr (lanes > quadSize)
        return blendRowIn<Quad>(row + i, count - i, above + i, alpha);
    for (; i < count; ++i)
        row[i] = over(alpha == opaque ? above[i] : faded(above[i], alpha), row[i]);
}

template <class Lanes>
[[gnu::always_inline]] inline void maskRowIn(Pixel* row, int count, const Pixel* mask)
{
    constexpr int lanes = laneCount<Lanes>;
    int i = 0;
    // Only the mask's alpha matters; the shift drops its colour.
    for (; i + lanes <= count; i += lanes)
        store(row + i, faded(load<Lanes>(row + i), load<Lanes>(mask + i) >> 24));
    if constexpr (lanes > quadSize)
        return maskRowIn<Quad>(row + i, count - i, mask + i);
    for (; i < count; ++i)
        row[i] = faded(row[i], alphaOf(mask[i]));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PIPKINVALE_WIDE_ROWS 1

// Only functions with this attribute may use AVX2 instructions, and the templates take it on by
// being inlined here. Call them only when `rowWidth` is above `quadSize`.
[[gnu::target("avx2")]] void setRowWide(Pixel* row, int count, Pixel color)
{
    setRowIn<Octet>(row, count, color);
}

[[gnu::target("avx2")]] void blendRowWide(Pixel* row, int count, Pixel color)
{
    blendRowIn<Octet>(row, count, color);
}

[[gnu::target("avx2")]] void blendRowWide(Pixel* row, int count, const Pixel* above, unsigned alpha)
{
    blendRowIn<Octet>(row, count, above, alpha);
}

[[gnu::target("avx2")]] void maskRowWide(Pixel* row, int count, const Pixel* mask)
{
    maskRowIn<Octet>(row, count, mask);
}

bool hasWideRegisters()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#else
bool hasWideRegisters()
{
    return false;
}
#endif

// Keep this order, as `rowWidth` is initialised from `widestRows`. Until both are set they are
// zero, which selects quads.
const int widestRows = hasWideRegisters() ? laneCount<Octet> : quadSize;
int rowWidth = widestRows;

} // namespace

std::vector<int> rowWidths()
{
    return widestRows > quadSize ? std::vector{quadSize, widestRows} : std::vector{quadSize};
}

void useRowWidth(int lanes)
{
    // Any request ends as one of the two widths: where octets are available 6 gives 8, elsewhere 8
    // gives 4.
    rowWidth = std::min(lanes, widestRows) > quadSize ? widestRows : quadSize;
}

void setRow(Pixel* row, int count, Pixel color)
{
#ifdef PIPKINVALE_WIDE_ROWS
    if (rowWidth > quadSize)
        return setRowWide(row, count, color);
#endif
    setRowIn<Quad>(row, count, color);
}

void blendRow(Pixel* row, int count, Pixel color)
{
#ifdef PIPKINVALE_WIDE_ROWS
    if (rowWidth > quadSize)
        return blendRowWide(row, count, color);
#endif
    blendRowIn<Quad>(row, count, color);
}

void blendRow(Pixel* row, int count, const Pixel* above, unsigned alpha)
{
#ifdef PIPKINVALE_WIDE_ROWS
    if (rowWidth > quadSize)
        return blendRowWide(row, count, above, alpha);
#endif
    blendRowIn<Quad>(row, count, above, alpha);
}

void maskRow(Pixel* row, int count, const Pixel* mask)
{
#ifdef PIPKINVALE_WIDE_ROWS
    if (rowWidth > quadSize)
        return maskRowWide(row, count, mask);
#endif
    maskRowIn<Quad>(row, count, mask);
}

} // namespace platform
