#include "platform/raster/Picture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int fractionBits = 24;

std::int64_t toFixed(double pixels)
{
    return std::llround(std::ldexp(pixels, fractionBits));
}

/// The share of `to` runs from 0 to 255.
Pixel mixed(Pixel from, Pixel to, unsigned share)
{
    constexpr Pixel lanes = 0x00FF00FF;
    const auto mix = [share](Pixel a, Pixel b) { return (a & lanes) * (256 - share) + (b & lanes) * share; };
    return (mix(from, to) >> 8 & lanes) | (mix(from >> 8, to >> 8) & ~lanes);
}

void lay(Pixel color, unsigned alpha, Pixel& target)
{
    target = (alpha & alphaOf(color)) == opaque ? color : over(faded(color, alpha), target);
}

/// How much of a canvas pixel lies between two opposite edges of the picture, which are `size` apart.
double coverage(double position, int size, double scale)
{
    return std::clamp(std::min(position, size - position) * scale + 0.5, 0.0, 1.0);
}

/// Some of the pixels of a canvas row.
struct Stretch {
    int left;
    int right;

    /// Those for which `start + x * step` lies `margin` or more within 0 to `size`.
    Stretch within(double start, double step, int size, double margin) const
    {
        const double low = margin - start, high = size - margin - start;
        if (low > high || step == 0)
            return low <= 0 && high >= 0 ? *this : Stretch{left, left};
        const auto kept = [this](double x) { return int(std::clamp<double>(x, left, right)); };
        const auto [first, last] = std::minmax({low / step, high / step});
        return {kept(std::ceil(first)), kept(std::floor(last) + 1)};
    }
};

} // namespace

void Picture::drawOn(const Canvas& canvas, const Matrix& matrix, unsigned alpha) const
{
    if (m_width < 1 || m_height < 1 || !std::isnormal(matrix.a * matrix.d - matrix.b * matrix.c))
        return;
    const Matrix back = matrix.inverted();
    const Point step{back.a, back.b};
    const Point scale{1 / std::hypot(back.a, back.c), 1 / std::hypot(back.b, back.d)};
    const PixelRect& area = canvas.area();
    for (int y = area.top; y < area.bottom; ++y) {
        const Point start = back.map(Point{0.5, y + 0.5});
        const auto inset = [&](Stretch row, double pixels, double canvasPixels) {
            return row.within(start.x, step.x, m_width, pixels + canvasPixels / scale.x)
                .within(start.y, step.y, m_height, pixels + canvasPixels / scale.y);
        };
        const Stretch touched = inset({area.left, area.right}, 0, -0.5), inner = inset(touched, 1, 0.5);
        for (const Stretch edge : {Stretch{touched.left, inner.left}, {inner.right, touched.right}})
            for (int x = edge.left; x < edge.right; ++x) {
                const Point point = start + step * x;
                const double covered = coverage(point.x, m_width, scale.x) * coverage(point.y, m_height, scale.y);
                const Pixel color = colorAt(toFixed(std::clamp(point.x - 0.5, 0.0, m_width - 1.0)),
                                            toFixed(std::clamp(point.y - 0.5, 0.0, m_height - 1.0)));
                lay(color, unsigned(covered * alpha + 0.5), *canvas.at(x, y));
            }
        if (inner.left < inner.right)
            drawInnerRow(canvas.at(inner.left, y), inner.right - inner.left, start + step * inner.left, step, alpha);
    }
}

void Picture::drawInnerRow(Pixel* row, int count, Point start, Point step, unsigned alpha) const
{
    const std::int64_t stepX = toFixed(step.x), stepY = toFixed(step.y);
    std::int64_t x = toFixed(start.x - 0.5), y = toFixed(start.y - 0.5);
    // A copy, whose fields the compiler need not read again after every pixel that it writes.
    const Picture picture = *this;
    for (int i = 0; i < count; ++i, x += stepX, y += stepY)
        lay(picture.colorAt(x, y), alpha, row[i]);
}

inline Pixel Picture::colorAt(std::int64_t x, std::int64_t y) const
{
    const auto across = unsigned(x >> (fractionBits - 8) & 0xFF), down = unsigned(y >> (fractionBits - 8) & 0xFF);
    const Pixel* upper = m_pixels + (y >> fractionBits) * m_width + (x >> fractionBits);
    // The last row and column have no neighbours, and are never asked for with a fraction.
    const Pixel* lower = down > 0 ? upper + m_width : upper;
    const int next = across > 0 ? 1 : 0;
    if (((upper[0] ^ upper[next]) | (upper[0] ^ lower[0]) | (upper[0] ^ lower[next])) == 0)
        return upper[0];
    return mixed(mixed(upper[0], upper[next], across), mixed(lower[0], lower[next], across), down);
}

} // namespace platform
