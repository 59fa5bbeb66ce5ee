#pragma once

#include "platform/raster/Sprite.h"
#include "platform/render/ArtPainter.h"
#include "platform/render/ItemTable.h"
#include "platform/render/StrokeRaster.h"

namespace platform {

/// Pixels kept from frame to frame: sprites of the art that keeps its scale, angle and tint, whether it moves or
/// not, and the rasters of the stroke layers that are showing. A look earns its sprite by showing on enough frames,
/// running or not, so that the poses of a cast that come back every few seconds are kept, and the looks of a tween
/// that scales once are not.
class RasterCache {
public:
    /// The sprites never take more than `budget` bytes.
    explicit RasterCache(std::size_t budget) : m_budget(budget) {}

    /// Notes what the frame shows, and lets go of what is dead or has been out of sight for long.
    void beginFrame(const DrawList& list);

    /// Makes the sprite of an item: all its pixels, within `extent`.
    using Make = std::function<std::unique_ptr<Sprite>(const DrawItem& item, const PixelRect& extent)>;

    /// Null for a shape or bitmap that is not worth keeping, or for which there is no room or no time just now.
    const Sprite* spriteOf(const DrawItem& item, const Make& make);
    StrokeRaster& strokesOf(const DrawItem& item);
    const StrokeRaster& strokesOf(const DrawItem& item) const;

    std::size_t spriteBytes() const { return m_bytes; }

private:
    using Frame = std::int64_t;

    /// A sprite for one position within a pixel.
    struct Variant {
        Point offset;
        Frame lastSeen;
        std::unique_ptr<Sprite> sprite;
        /// Whether it was made for a look that comes and goes.
        bool comesAndGoes = false;
    };

    /// One piece of art at one scale, angle and tint.
    struct Look {
        std::weak_ptr<const void> art;
        /// Since then, or since it last lost its sprites, it has shown on `framesSeen` frames.
        Frame firstSeen = 0;
        int framesSeen = 0;
        Frame lastSeen = 0;
        Frame nextTry = 0;
        /// Where among the leaves of the frame on which it was last seen it first came.
        std::size_t leaf = 0;
        std::vector<Variant> variants;
    };

    struct Strokes {
        StrokeRaster raster;
        PixelRect showing;
    };

    void note(const DrawItem& item);
    Look& lookOf(const DrawItem& item, std::uint64_t key);
    void forgetWhatLeftDead();
    void forgetUnseen();
    void forgetSprites(Look& look);
    bool mayBuild(const Look& look, const PixelRect& extent) const;
    /// Whether it has shown on every frame since it was first seen.
    bool isSteady(const Look& look) const;
    void release(const Variant& variant);
    /// Whether what is out of sight should make room.
    bool isCrowded() const;

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::size_t m_bytesOfReturns = 0;
    Frame m_frame = 0;
    long long m_pixelsBuilt = 0;
    std::unordered_map<std::uint64_t, Look> m_looks;
    /// Those shown on the last frame, and on this one.
    std::vector<std::pair<std::uint64_t, Look*>> m_showed;
    std::vector<std::pair<std::uint64_t, Look*>> m_showing;
    /// The looks of the last frame's leaves and of this one's, in their order, which a list mostly keeps, so that a
    /// leaf's look is found without a search where the one before it leads.
    std::vector<std::pair<std::uint64_t, Look*>> m_lastLeaves;
    std::vector<std::pair<std::uint64_t, Look*>> m_leaves;
    std::size_t m_nextLeaf = 0;
    ItemTable<Look*> m_lookOfItem;
    std::unordered_map<std::uint64_t, Strokes> m_strokes;
};

} // namespace platform
