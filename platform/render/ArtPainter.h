#pragma once

#include "platform/raster/PathFiller.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

#include <unordered_map>

namespace platform {

/// Draws shapes and bitmaps from scratch. A canvas is measured from the item's origin.
class ArtPainter {
public:
    /// Works out and keeps what drawing the item needs, so that `draw` can then draw it on any thread.
    void prepare(const DrawItem& item);
    /// Draws an item that has been prepared since it last changed, with the filler of the calling thread. Many
    /// threads may do so at once, as long as nobody prepares anything meanwhile.
    void draw(const Canvas& canvas, const DrawItem& item, unsigned alpha, PathFiller& filler) const;
    /// Whether the item is a single coat of paint, which can be faded as it is drawn.
    static bool isOneCoat(const DrawItem& item);
    /// All the pixels of the item, on the screen or not.
    static PixelRect extentOf(const DrawItem& item);

    void forgetDeadArt();

private:
    /// What is slow to work out about a piece of art and seldom changes.
    struct Preparation {
        std::weak_ptr<const void> art;
        /// For each figure of a shape, the region that its stroke covers.
        std::vector<std::optional<Path>> strokeOutlines;
        /// A bitmap with its tint, shrunk to near the size at which it shows.
        Image picture;
        Tint pictureTint;
    };

    Preparation& preparationOf(const DrawItem& item);
    const Preparation* preparedFor(const DrawItem& item) const;
    void drawShape(const Canvas& canvas, const DrawItem& item, unsigned alpha, PathFiller& filler) const;
    void drawBitmap(const Canvas& canvas, const DrawItem& item, unsigned alpha) const;

    std::unordered_map<const void*, Preparation> m_preparations;
};

} // namespace platform
