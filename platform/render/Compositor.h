#pragma once

#include "platform/core/Crew.h"
#include "platform/render/ItemTable.h"
#include "platform/render/RasterCache.h"

#include <deque>

namespace platform {

/// Paints draw lists: each item from the cache or from scratch, and groups by way of layers. A frame goes on strip by
/// strip. Once everything that its strips need has been made, the strips of a large one are shared out over several
/// threads, which paint exactly what one would.
class Compositor {
public:
    /// Up to `hands` threads paint a frame.
    explicit Compositor(std::size_t cacheBudget, int hands = 1);

    /// Below this many pixels a frame is painted on one thread. Several threads take more processor time for the same
    /// pixels, up to twice as much where the frame is made of many small sprites, and a frame this small takes a few
    /// milliseconds at most on one. So the beats of a screen at rest stay on one thread, and the larger changes of
    /// play, which must keep up with a finger, are shared out.
    static constexpr long long leastSharedPixels = 1 << 19;
    /// A sprite as large as this is made in bands on several threads, since it holds up the frame that first needs it.
    static constexpr long long leastSharedSpritePixels = 1 << 18;

    /// Replaces the pixels of these areas of the canvas. Call it once for each frame.
    void paint(const Canvas& canvas, const std::vector<PixelRect>& areas, const DrawList& list, Pixel background);

    std::size_t cachedBytes() const { return m_cache.spriteBytes(); }

private:
    /// A strip of the frame, and where in the list the items start that show in it.
    struct Strip {
        PixelRect area;
        std::size_t first = 0;
        bool isCovered = false;
    };

    /// What each thread keeps for itself while it paints, on cache lines of its own.
    struct alignas(64) Hand {
        PathFiller filler;
        std::deque<std::vector<Pixel>> layers;
        std::size_t layersInUse = 0;
    };

    // On the owner's thread, before the strips are painted: makes the sprites, stroke tiles and preparations that
    // the strip needs, in the order in which painting it alone would have asked for them.
    Strip plan(const PixelRect& area, const DrawList& list);
    void prepare(const PixelRect& area, const DrawItem& item);
    const Sprite* resolve(const DrawItem& item);
    /// On several threads when it is large.
    Sprite makeSprite(const DrawItem& item, const PixelRect& extent);

    // On any thread, reading only what has been prepared.
    void paintStrip(const Canvas& canvas, const Strip& strip, const DrawList& list, Pixel background, Hand& hand) const;
    void draw(const Canvas& canvas, const DrawList& list, Hand& hand) const;
    void draw(const Canvas& canvas, const DrawItem& item, Hand& hand) const;
    void drawGroup(const Canvas& canvas, const DrawItem& group, Hand& hand) const;
    const Sprite* spriteOf(const DrawItem& item) const;
    /// Calls `use` with a transparent canvas that is good until it returns.
    template <class Use>
    static void withLayer(Hand& hand, const PixelRect& area, Use use);

    ArtPainter m_painter;
    RasterCache m_cache;
    /// Of this frame: for each shape and bitmap that shows in a strip, its sprite, or null to draw it from scratch.
    ItemTable<const Sprite*> m_sprites;
    std::vector<Strip> m_strips;
    Crew m_crew;
    std::vector<Hand> m_hands;
};

} // namespace platform
