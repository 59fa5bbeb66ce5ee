#include "platform/render/Compositor.h"

namespace platform {

void Compositor::paint(const Canvas& canvas, const std::vector<PixelRect>& areas, const DrawList& list,
                       Pixel background)
{
    m_painter.forgetDeadArt();
    m_cache.beginFrame(list);
    for (const PixelRect& area : areas) {
        const Canvas part = canvas.within(area);
        const auto backdrop =
            std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, area); });
        if (backdrop == list.rend())
            part.clear(background);
        for (auto item = backdrop == list.rend() ? list.begin() : backdrop.base() - 1; item != list.end(); ++item)
            draw(part, *item);
    }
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
    for (const PixelRect& strip : Canvas::stripsOf(part.area())) {
        withLayer(strip, [&](const Canvas& layer) {
            m_painter.draw(layer, item, opaque);
            part.blend(layer, item.alpha);
        });
    }
}

void Compositor::drawGroup(const Canvas& canvas, const DrawItem& group)
{
    for (const PixelRect& strip : Canvas::stripsOf(canvas.area())) {
        withLayer(strip, [&](const Canvas& layer) {
            draw(layer, group.content);
            if (!group.mask.empty() && !hides(group.mask.front(), strip)) {
                withLayer(strip, [&](const Canvas& mask) {
                    draw(mask, group.mask);
                    layer.cutTo(mask);
                });
            }
            canvas.blend(layer, group.alpha);
        });
    }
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
