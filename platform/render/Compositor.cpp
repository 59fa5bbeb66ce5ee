/*
 * Paints a frame in two passes over the same strips. The first runs on the calling thread: it
 * finds the item that hides all behind it in each strip, and fills the sprite table, the stroke
 * tiles and the painter's preparations. The second puts the items on from back to front and only
 * reads those stores, so it can run on several threads, each with a `Hand` of its own. Whatever
 * the second pass looks up must have been asked for in the first, so their tests for boxes and
 * masks have to stay alike.
 */
#include "platform/render/Compositor.h"

namespace platform {
namespace {

/// Whether the item covers the area with opaque pixels, asking `spriteOf` only of art that may.
template <class SpriteOf>
bool hides(const DrawItem& item, const PixelRect& area, SpriteOf spriteOf)
{
    const bool isArt = item.kind == DrawItem::Kind::Shape || item.kind == DrawItem::Kind::Bitmap;
    // An item that is faded or leaves part of the area uncovered lets what is behind it show.
    if (!isArt || item.alpha != opaque || !item.box.contains(area))
        return false;
    const Sprite* sprite = spriteOf(item);
    // A sprite is measured from the item's origin: with an origin at 100, an area that starts at
    // 120 starts at 20 in the sprite.
    return sprite && sprite->hides(area.moved(-item.originX, -item.originY));
}

} // namespace

Compositor::Compositor(std::size_t cacheBudget, int hands) : m_cache(cacheBudget), m_crew(hands)
{
    // `paintOne` picks a hand by the crew's own number, so there must be one for each of the crew.
    m_hands.resize(std::size_t(m_crew.hands()));
}

void Compositor::paint(const Canvas& canvas, const std::vector<PixelRect>& areas, const DrawList& list,
                       Pixel background)
{
    m_painter.forgetDeadArt();
    m_cache.beginFrame(list);
    // The table goes by the addresses of this list's items, which mean nothing in the next frame.
    m_sprites.clear();
    m_strips.clear();
    long long pixels = 0;
    // Strip by strip, all the coats of paint go on while the pixels are in the processor's cache.
    for (const PixelRect& area : areas) {
        pixels += area.area();
        for (const PixelRect& strip : Canvas::stripsOf(area))
            m_strips.push_back(plan(strip, list));
    }
    const auto paintOne = [&](std::size_t index, int hand) {
        const Strip& strip = m_strips[index];
        paintStrip(canvas.within(strip.area), strip, list, background, m_hands[std::size_t(hand)]);
    };
    if (pixels < leastSharedPixels) {
        for (std::size_t index = 0; index < m_strips.size(); ++index)
            paintOne(index, 0);
    } else {
        // By now every strip is planned, so nothing adds to the cache or the preparations while
        // threads read them. An area of 800 by 600 (480,000 pixels) stays on one thread, while
        // 1920 by 1080 comes here.
        m_crew.share(m_strips.size(), paintOne);
    }
}

Compositor::Strip Compositor::plan(const PixelRect& area, const DrawList& list)
{
    // The search runs from front to back, so it stops at the frontmost item that hides the rest.
    const auto backdrop = std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) {
        return hides(item, area, [this](const DrawItem& art) { return resolve(art); });
    });
    // A reverse iterator counts from the other end: in a list of 5 with the backdrop at index 3,
    // the difference is 4 and `first` is 3. With no backdrop the difference is 0, and painting
    // starts at the first item.
    const Strip strip{area, std::size_t(list.rend() - backdrop) - (backdrop == list.rend() ? 0 : 1),
                      backdrop != list.rend()};
    for (auto item = list.begin() + std::ptrdiff_t(strip.first); item != list.end(); ++item)
        prepare(area, *item);
    return strip;
}

void Compositor::prepare(const PixelRect& area, const DrawItem& item)
{
    if (!item.box.intersects(area))
        return;
    const PixelRect part = area.intersected(item.box);
    switch (item.kind) {
    case DrawItem::Kind::Group: {
        // Where the first item of the mask is opaque all over the part, the mask cuts nothing
        // there, and its items need no preparing.
        const bool isCut =
            !item.mask.empty() && !hides(item.mask.front(), part, [this](const DrawItem& art) { return resolve(art); });
        if (isCut)
            for (const DrawItem& each : item.mask)
                prepare(part, each);
        for (const DrawItem& each : item.content)
            prepare(part, each);
        return;
    }
    case DrawItem::Kind::Strokes:
        return m_cache.strokesOf(item).catchUpWithin(part.moved(-item.originX, -item.originY), item.as<StrokeLayer>());
    case DrawItem::Kind::Shape:
    case DrawItem::Kind::Bitmap:
        // Null means that the cache gives no sprite, so the item will be drawn from scratch and
        // needs its preparation.
        if (!resolve(item))
            m_painter.prepare(item);
        return;
    }
}

const Sprite* Compositor::resolve(const DrawItem& item)
{
    const auto [sprite, isNew] = m_sprites.emplace(&item);
    // A null answer is kept too, so the cache is asked once a frame for each item, however many
    // strips it shows in.
    if (isNew)
        *sprite = m_cache.spriteOf(item, [this](const DrawItem& art, const PixelRect& extent) {
            return std::make_unique<Sprite>(makeSprite(art, extent));
        });
    return *sprite;
}

Sprite Compositor::makeSprite(const DrawItem& item, const PixelRect& extent)
{
    m_painter.prepare(item);
    const auto makeBand = [&](const PixelRect& band, Hand& hand) {
        // Sprites are made at full opacity, and `draw` fades them, so one serves at any alpha.
        return Sprite(band, [&](const Canvas& strip) { m_painter.draw(strip, item, opaque, hand.filler); });
    };
    if (extent.area() < leastSharedSpritePixels)
        return makeBand(extent, m_hands.front());
    const std::vector<PixelRect> bands = Canvas::stripsOf(extent);
    // Each band has its own slot, so the pieces are in order whichever thread finishes first.
    std::vector<std::optional<Sprite>> made(bands.size());
    m_crew.share(bands.size(), [&](std::size_t band, int hand) {
        made[band].emplace(makeBand(bands[band], m_hands[std::size_t(hand)]));
    });
    std::vector<Sprite> pieces;
    pieces.reserve(made.size());
    for (std::optional<Sprite>& piece : made)
        pieces.push_back(std::move(*piece));
    return Sprite::stacked(std::move(pieces));
}

void Compositor::paintStrip(const Canvas& canvas, const Strip& strip, const DrawList& list, Pixel background,
                            Hand& hand) const
{
    if (!strip.isCovered)
        canvas.clear(background);
    for (auto item = list.begin() + std::ptrdiff_t(strip.first); item != list.end(); ++item)
        draw(canvas, *item, hand);
}

template <class Use>
void Compositor::withLayer(Hand& hand, const PixelRect& area, Use use)
{
    if (hand.layersInUse == hand.layers.size())
        hand.layers.emplace_back();
    // Layers are used like a stack: a group takes one, its mask the next, and the buffers stay for
    // later strips.
    use(Canvas::blank(hand.layers[hand.layersInUse++], area));
    --hand.layersInUse;
}

void Compositor::draw(const Canvas& canvas, const DrawList& list, Hand& hand) const
{
    for (const DrawItem& item : list)
        draw(canvas, item, hand);
}

void Compositor::draw(const Canvas& canvas, const DrawItem& item, Hand& hand) const
{
    if (!item.box.intersects(canvas.area()))
        return;
    const Canvas part = canvas.within(item.box).moved(-item.originX, -item.originY);
    if (item.kind == DrawItem::Kind::Group)
        return drawGroup(part, item, hand);
    if (item.kind == DrawItem::Kind::Strokes)
        return m_cache.strokesOf(item).drawOn(part, item.alpha);
    if (const Sprite* sprite = spriteOf(item))
        return sprite->drawOn(part, item.alpha);
    // Art of several coats that is faded goes by way of a layer, so that it fades as a whole.
    if (item.alpha == opaque || ArtPainter::isOneCoat(item))
        return m_painter.draw(part, item, item.alpha, hand.filler);
    withLayer(hand, part.area(), [&](const Canvas& layer) {
        m_painter.draw(layer, item, opaque, hand.filler);
        part.blend(layer, item.alpha);
    });
}

void Compositor::drawGroup(const Canvas& canvas, const DrawItem& group, Hand& hand) const
{
    // This is the test made in `prepare`, but with a lookup that makes nothing.
    const bool isCut = !group.mask.empty() &&
                       !hides(group.mask.front(), canvas.area(), [this](const DrawItem& art) { return spriteOf(art); });
    if (!isCut && group.alpha == opaque)
        return draw(canvas, group.content, hand);
    withLayer(hand, canvas.area(), [&](const Canvas& layer) {
        draw(layer, group.content, hand);
        if (isCut) {
            withLayer(hand, canvas.area(), [&](const Canvas& mask) {
                draw(mask, group.mask, hand);
                layer.cutTo(mask);
            });
        }
        canvas.blend(layer, group.alpha);
    });
}

const Sprite* Compositor::spriteOf(const DrawItem& item) const
{
    const Sprite* const* found = m_sprites.find(&item);
    return found ? *found : nullptr;
}

} // namespace platform
