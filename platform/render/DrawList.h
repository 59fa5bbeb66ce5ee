#pragma once

#include "platform/display/Node.h"
#include "platform/raster/Ink.h"
#include "platform/raster/PixelRect.h"

#include <vector>

namespace platform {

class ShapeData;

/// One thing to draw, in the pixels of the frame. It points into the display list, so it is good for one frame only.
struct DrawItem {
    /// A group is drawn apart first, so that it can be faded or masked as a whole.
    enum class Kind : std::uint8_t { Shape, Bitmap, Strokes, Group };

    Kind kind = Kind::Group;
    /// The ShapeData, Bitmap or StrokeLayer.
    std::shared_ptr<const void> art;
    /// Where the art's origin lies is split into a whole pixel and `matrix`, which holds the rest of the transform.
    /// That rest is rounded to quarters of a pixel, so that art which only moves has few different looks.
    int originX = 0;
    int originY = 0;
    Matrix matrix;
    Ink ink;
    unsigned alpha = opaque;
    /// Nothing is drawn outside.
    PixelRect box;
    /// The same from frame to frame for as long as the item looks the same, but for strokes added to it.
    std::uint64_t fingerprint = 0;
    std::vector<DrawItem> content;
    std::vector<DrawItem> mask;

    template <class Art>
    const Art& as() const
    {
        return *static_cast<const Art*>(art.get());
    }
};

using DrawList = std::vector<DrawItem>;

/// What can be seen in `frame` of what is in `root`, from back to front. `view` stands in for the root's transform.
DrawList listDrawing(const Node& root, const Matrix& view, const PixelRect& frame);

/// The pixels that art within `bounds` may touch, soft edges included.
PixelRect pixelsOf(const Rect& bounds, const Matrix& matrix);

/// Calls `visit` with every item that is no group, those in masks too.
template <class Visit>
void forEachLeaf(const DrawList& list, Visit&& visit)
{
    for (const DrawItem& item : list) {
        if (item.kind != DrawItem::Kind::Group)
            visit(item);
        forEachLeaf(item.mask, visit);
        forEachLeaf(item.content, visit);
    }
}

} // namespace platform
