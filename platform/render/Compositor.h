#pragma once

#include "platform/render/RasterCache.h"

#include <deque>

namespace platform {

/// Paints draw lists: each item from the cache or from scratch, and groups by way of layers.
class Compositor {
public:
    explicit Compositor(std::size_t cacheBudget) : m_cache(cacheBudget) {}

    /// Replaces the pixels of these areas of the canvas. Call it once for each frame.
    void paint(const Canvas& canvas, const std::vector<PixelRect>& areas, const DrawList& list, Pixel background);

    std::size_t cachedBytes() const { return m_cache.spriteBytes(); }

private:
    void paintStrip(const Canvas& strip, const DrawList& list, Pixel background);
    void draw(const Canvas& canvas, const DrawList& list);
    void draw(const Canvas& canvas, const DrawItem& item);
    void drawGroup(const Canvas& canvas, const DrawItem& group);
    bool hides(const DrawItem& item, const PixelRect& area);
    /// Calls `use` with a transparent canvas that is good until it returns.
    template <class Use>
    void withLayer(const PixelRect& area, Use use);

    ArtPainter m_painter;
    RasterCache m_cache;
    std::deque<std::vector<Pixel>> m_layers;
    std::size_t m_layersInUse = 0;
};

} // namespace platform
