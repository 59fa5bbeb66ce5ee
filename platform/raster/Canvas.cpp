/*
 * Clears, blends, masks and divides boxes of pixels, row by row, in the coordinates of the larger
 * plane.
 */
#include "platform/raster/Canvas.h"

namespace platform {

Canvas Canvas::blank(std::vector<Pixel>& storage, const PixelRect& area)
{
    // The canvas points into the storage, which must therefore outlive it and keep its size.
    storage.assign(std::size_t(area.area()), 0);
    return {storage.data(), area.width(), area};
}

Canvas Canvas::within(const PixelRect& box) const
{
    const PixelRect part = m_area.intersected(box);
    return part.isEmpty() ? Canvas() : Canvas(at(part.left, part.top), m_stride, part);
}

void Canvas::clear(Pixel color) const
{
    for (int y = m_area.top; y < m_area.bottom; ++y)
        setRow(at(m_area.left, y), m_area.width(), color);
}

void Canvas::blend(const Canvas& above, unsigned alpha) const
{
    // Only the box that both canvases share is touched.
    const PixelRect both = within(above.area()).area();
    for (int y = both.top; y < both.bottom; ++y)
        blendRow(at(both.left, y), both.width(), above.at(both.left, y), alpha);
}

void Canvas::cutTo(const Canvas& mask) const
{
    for (int y = m_area.top; y < m_area.bottom; ++y)
        maskRow(at(m_area.left, y), m_area.width(), mask.at(m_area.left, y));
}

std::vector<PixelRect> Canvas::stripsOf(const PixelRect& box)
{
    constexpr int stripPixels = 1 << 17;
    if (box.isEmpty())
        return {};
    std::vector<PixelRect> strips;
    // A box 1000 wide and 300 high gives strips of 131, 131 and 38 rows. For a box wider than
    // stripPixels the quotient is 0, and without the minimum of one row the loop would not
    // advance.
    const int rows = std::max(1, stripPixels / box.width());
    for (int top = box.top; top < box.bottom; top += rows)
        strips.push_back({box.left, top, box.right, std::min(top + rows, box.bottom)});
    return strips;
}

} // namespace platform
