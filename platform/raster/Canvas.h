#pragma once

#include "platform/raster/PixelRect.h"
#include "platform/raster/Pixels.h"

#include <vector>

namespace platform {

/// A view of somebody's pixels, which stand for the box `area` of a larger plane. Nothing is drawn outside that box.
class Canvas {
public:
    Canvas() = default;
    Canvas(Pixel* topLeft, int stride, const PixelRect& area) : m_topLeft(topLeft), m_stride(stride), m_area(area) {}
    /// Transparent pixels, kept in `storage`.
    static Canvas blank(std::vector<Pixel>& storage, const PixelRect& area);

    const PixelRect& area() const { return m_area; }
    int stride() const { return m_stride; }
    Pixel* at(int x, int y) const { return m_topLeft + std::ptrdiff_t(y - m_area.top) * m_stride + (x - m_area.left); }

    Canvas within(const PixelRect& box) const;
    /// The same pixels, standing for a box elsewhere.
    Canvas moved(int x, int y) const { return {m_topLeft, m_stride, m_area.moved(x, y)}; }

    void clear(Pixel color) const;
    void blend(const Canvas& above, unsigned alpha) const;
    /// Keeps only what the mask, which has the same area, covers.
    void cutTo(const Canvas& mask) const;

    /// Cuts a box into strips that are small enough to stay in the processor's cache.
    static std::vector<PixelRect> stripsOf(const PixelRect& box);

private:
    Pixel* m_topLeft = nullptr;
    int m_stride = 0;
    PixelRect m_area;
};

} // namespace platform
