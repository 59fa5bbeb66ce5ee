#include "platform/render/Compositor.h"

namespace platform {

void Compositor::paint(const Canvas& canvas, const std::vector<PixelRect>& areas, const DrawList& list,
                       Pixel background)
{
    m_painter.forgetDeadArt();
    m_cache.beginFrame(list);
    // Strip by strip, all the coats of paint go on while the pixels are in the processor's cache.
    for (const PixelRect& area : areas)
        for (const PixelRect& strip : Canvas::stripsOf(area))
            paintStrip(canvas.within(strip), list, background);
}

void Compositor::paintStrip(const Canvas& strip, const DrawList& list, Pixel background)
{
    const auto backdrop =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, strip.area()); });
    if (backdrop == list.rend())
        strip.clear(background);
    for (auto item = backdrop == list.rend() ? list.begin() : backdrop.base() - 1; item != list.end(); ++item)
        draw(strip, *item);
}

template <class Use>
void Compositor::withLayer(const PixelRect& area, Use use)
{
    if (m_layersInUse == m_layers.size())
        m_layers.emplace_back();
    use(Canvas::blank(m_layers[m_layersInUse++], area));
    --m_layersInUse;
}

void Compositor::draw(const Canvas& canvas, const DrawList& list)
{
    for (const DrawItem& item : list)
        draw(canvas, item);
}

void Compositor::draw(const Canvas& canvas, const DrawItem& item)
{
    if (!item.box.intersects(canvas.area()))
        return;
    const Canvas part = canvas.within(item.box).moved(-item.originX, -item.originY);
    if (item.kind == DrawItem::Kind::Group)
        return drawGroup(part, item);
    if (item.kind == DrawItem::Kind::Strokes)
        return m_cache.strokesOf(item).drawOn(part, item.as<StrokeLayer>(), item.alpha);
    if (const Sprite* sprite = m_cache.spriteOf(item, m_painter))
        return sprite->drawOn(part, item.alpha);
    if (item.alpha == opaque || ArtPainter::isOneCoat(item))
        return m_painter.draw(part, item, item.alpha);
    withLayer(part.area(), [&](const Canvas& layer) {
        m_painter.draw(layer, item, opaque);
        part.blend(layer, item.alpha);
    });
}

void Compositor::drawGroup(const Canvas& canvas, const DrawItem& group)
{
    const bool isCut = !group.mask.empty() && !hides(group.mask.front(), canvas.area());
    if (!isCut && group.alpha == opaque)
        return draw(canvas, group.content);
    withLayer(canvas.area(), [&](const Canvas& layer) {
        draw(layer, group.content);
        if (isCut) {
            withLayer(canvas.area(), [&](const Canvas& mask) {
                draw(mask, group.mask);
                layer.cutTo(mask);
            });
        }
        canvas.blend(layer, group.alpha);
    });
}

bool Compositor::hides(const DrawItem& item, const PixelRect& area)
{
    const bool isArt = item.kind == DrawItem::Kind::Shape || item.kind == DrawItem::Kind::Bitmap;
    if (!isArt || item.alpha != opaque || !item.box.contains(area))
        return false;
    const Sprite* sprite = m_cache.spriteOf(item, m_painter);
    return sprite && sprite->hides(area.moved(-item.originX, -item.originY));
}

} // namespace platform
