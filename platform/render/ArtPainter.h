#pragma once

#include "platform/raster/PathFiller.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

#include <unordered_map>

namespace platform {

/// Draws shapes and bitmaps from scratch. A canvas is measured from the item's origin.
class ArtPainter {
public:
    void draw(const Canvas& canvas, const DrawItem& item, unsigned alpha);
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
    void drawShape(const Canvas& canvas, const DrawItem& item, unsigned alpha);
    const Path& strokeOutline(const DrawItem& item, std::size_t figure);
    void drawBitmap(const Canvas& canvas, const DrawItem& item, unsigned alpha);
    const Image& picture(const DrawItem& item);

    PathFiller m_filler;
    std::unordered_map<const void*, Preparation> m_preparations;
};

} // namespace platform
