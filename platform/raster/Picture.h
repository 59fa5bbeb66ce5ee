#pragma once

#include "platform/geometry/Geometry.h"
#include "platform/raster/Canvas.h"

namespace platform {

/// A view of somebody's pixels, row after row, to be drawn smoothly at any scale and angle. `QPainter` would do the
/// same on a pool of threads, and waking those for every strip takes longer than the drawing.
class Picture {
public:
    Picture(const Pixel* pixels, int width, int height) : m_pixels(pixels), m_width(width), m_height(height) {}

    /// `matrix` leads from the picture's pixels to the canvas's.
    void drawOn(const Canvas& canvas, const Matrix& matrix, unsigned alpha) const;

private:
    /// For pixels that lie well inside the picture's edges.
    void drawInnerRow(Pixel* row, int count, Point start, Point step, unsigned alpha) const;
    /// A mix of the four nearest pixels, at a fixed-point position.
    Pixel colorAt(std::int64_t x, std::int64_t y) const;

    const Pixel* m_pixels;
    int m_width;
    int m_height;
};

} // namespace platform
