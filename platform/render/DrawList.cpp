/*
 * Flattens a tree of nodes into a list of items from back to front, each with a pixel box, and for
 * leaves a fingerprint of what decides their look. `Lister` walks down with a `Context` that
 * gathers matrix, ink, windows and groups, and passes it on by copy, so siblings do not affect one
 * another. Fades and masks become groups only where a simpler form will not do, since a group
 * costs layers to paint. Whatever changes the look of a leaf from above must go into its
 * fingerprint, because `Damage` compares those.
 */
#include "platform/render/DrawList.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/display/StrokeLayer.h"
#include "platform/render/Fingerprint.h"

#include <utility>

namespace platform {
namespace {

constexpr double positionsPerPixel = 4;
/// Ends the circle when code has made masks of one another.
constexpr int deepestMask = 6;

/// What a node inherits from those that it is in.
struct Context {
    Matrix matrix;
    Ink ink;
    /// The frame, cut by the upright windows.
    PixelRect window;
    /// The window, cut by the boxes of the masks. Only saves work, so a change of it changes no look.
    PixelRect reach;
    /// Of the groups.
    Fingerprint groups;
    int maskDepth = 0;
};

PixelRect boxOf(const DrawList& list)
{
    PixelRect box;
    for (const DrawItem& item : list)
        box = box.united(item.box);
    return box;
}

/// With its sides along the axes.
bool isRectangle(const ShapeData& window)
{
    const Path& path = window.figures().front().path;
    if (path.points().size() < 4 || path.points().size() > 5 || std::ranges::count(path.verbs(), Path::Verb::Cubic) > 0)
        return false;
    // Starting from the last point checks the closing side too. A fifth point that repeats the
    // first gives a side of no length, which passes.
    Point from = path.points().back();
    for (Point to : path.points())
        if (const Point side = to - std::exchange(from, to); side.x != 0 && side.y != 0)
            return false;
    return true;
}

bool showsOnlyWithin(const Clip& clip, const Rect& box)
{
    return std::ranges::all_of(clip.children(), [&box](const NodePtr& child) {
        const Rect bounds = child->isVisible() ? child->bounds() : Rect{};
        // Both boxes are upright, so two opposite corners are enough. Hidden and empty children
        // cannot stick out.
        return bounds.isNull() || (box.contains(bounds.topLeft()) && box.contains({bounds.right(), bounds.bottom()}));
    });
}

/// The pixels of a window that is an upright rectangle on the screen.
std::optional<PixelRect> uprightBox(const ShapeData& window, const Matrix& matrix)
{
    if (matrix.b != 0 || matrix.c != 0 || !isRectangle(window))
        return std::nullopt;
    // Edges go to whole pixels, so the window can cut by box alone: 10.4 to 20.6 becomes 10 to 21.
    const Rect box = matrix.map(window.bounds());
    return PixelRect::around(
        Rect::between({std::round(box.x), std::round(box.y)}, {std::round(box.right()), std::round(box.bottom())}));
}

/// Lines keep a round pen under a stretch, which is then wider than the layer's bounds allow for in one direction.
Rect roomForRoundPen(const Rect& bounds, const Matrix& m)
{
    const double mean = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    const double least = std::min(std::hypot(m.a, m.c), std::hypot(m.b, m.d));
    // For a stretch of 4 by 1 the mean is 2 and the least 1, so a layer of 100 by 20 grows by 10
    // on each side. An even scale changes nothing. The division is sound, since a least of 0 makes
    // the mean 0 as well.
    return mean > least ? bounds.grown(std::min(bounds.width, bounds.height) / 2 * (mean / least - 1)) : bounds;
}

void addLeaf(DrawList& list, DrawItem::Kind kind, std::shared_ptr<const void> art, const Rect& bounds,
             Fingerprint identity, const Context& context)
{
    Matrix matrix = context.matrix;
    // Positions snap to quarters of a pixel, 10.3 to 10.25, so a smaller drift can leave the
    // fingerprint as it was.
    matrix.tx = std::floor(matrix.tx * positionsPerPixel + 0.5) / positionsPerPixel;
    matrix.ty = std::floor(matrix.ty * positionsPerPixel + 0.5) / positionsPerPixel;
    const PixelRect box = pixelsOf(bounds, matrix).intersected(context.reach);
    if (bounds.isNull() || box.isEmpty() || !matrix.isInvertible())
        return;
    const PixelRect& window = context.window;
    // The window counts here but the reach does not, or a moving mask would make everything in it
    // look changed.
    const std::uint64_t fingerprint =
        context.groups.with(identity.value(), matrix, context.ink, window.left, window.top, window.right, window.bottom)
            .value();
    // Whole pixels go to the origin and the rest stays in the matrix: 10.25 becomes 10 and 0.25.
    // Art that moves by whole pixels thus keeps its matrix.
    const PixelRect origin = PixelRect::around({matrix.tx, matrix.ty});
    matrix.tx -= origin.left;
    matrix.ty -= origin.top;
    list.push_back({kind, std::move(art), origin.left, origin.top, matrix, context.ink, opaque, box, fingerprint});
}

/// Adds what `addContent` lists, faded and cut to the mask if that is not empty.
template <class AddContent>
void addGroup(DrawList& list, unsigned alpha, DrawList mask, Context context, AddContent addContent)
{
    if (!mask.empty())
        context.reach = context.reach.intersected(boxOf(mask));
    DrawList content;
    addContent(content, context);
    if (content.empty())
        return;
    // A lone item without a mask can fade by itself and needs no group. The alphas multiply, and
    // half of `opaque` is added to round to the nearest.
    if (mask.empty() && content.size() == 1) {
        list.push_back(std::move(content.front()));
        list.back().alpha = (list.back().alpha * alpha + opaque / 2) / opaque;
        return;
    }
    const PixelRect box = boxOf(content);
    list.push_back({.alpha = alpha, .box = box, .content = std::move(content), .mask = std::move(mask)});
}

Context forMask(Context context)
{
    // A mask starts with fresh ink, so tints from outside do not reach it. The depth goes into the
    // fingerprint, which tells art in a mask from the same art drawn outright.
    context.ink = {.isMask = true};
    context.groups = context.groups.with(++context.maskDepth);
    return context;
}

class Lister {
public:
    explicit Lister(const Matrix& stageToFrame) : m_stageToFrame(stageToFrame) {}

    void addContent(DrawList& list, const Node& node, const Context& context) const
    {
        const Fingerprint identity = Fingerprint().with(node.id());
        switch (node.kind()) {
        case Node::Kind::Clip:
            return addClip(list, static_cast<const Clip&>(node), context);
        case Node::Kind::Shape:
        case Node::Kind::TextField: {
            const auto& shape = static_cast<const Shape&>(node).data();
            // A clear shape paints nothing, yet in a mask it is still listed.
            if (shape->isClear() && !context.ink.isMask)
                return;
            return addLeaf(list, DrawItem::Kind::Shape, shape, shape->bounds(), identity.with(node.revision()),
                           context);
        }
        case Node::Kind::Bitmap:
            return addLeaf(list, DrawItem::Kind::Bitmap,
                           std::static_pointer_cast<const Bitmap>(node.shared_from_this()), node.localBounds(),
                           identity, context);
        case Node::Kind::StrokeLayer: {
            const auto strokes = std::static_pointer_cast<const StrokeLayer>(node.shared_from_this());
            // `Damage` looks for new pieces of line only when the fingerprint is the same as
            // before. Otherwise it repaints the whole box.
            return addLeaf(list, DrawItem::Kind::Strokes, strokes, roomForRoundPen(node.localBounds(), context.matrix),
                           identity.with(strokes->generation()), context);
        }
        }
    }

private:
    /// `context` has the node's own transform in it already.
    void addNode(DrawList& list, const Node& node, Context context) const
    {
        // Alpha is ignored within masks. Elsewhere a positive alpha that rounds to 0 drops the
        // node like a zero one.
        const unsigned alpha = context.ink.isMask || node.alpha() >= 1 ? opaque
                               : node.alpha() > 0                      ? unsigned(node.alpha() * opaque + 0.5)
                                                                       : 0;
        context.ink = context.ink.around(node.tint());
        if (alpha == opaque && !node.mask())
            return addContent(list, node, context);
        if (alpha == 0)
            return;

        // Leaves do not know the alpha of their groups, so it goes into their fingerprints here.
        // Without it a fade would cause no repainting.
        context.groups = context.groups.with(node.id(), alpha, node.mask() != nullptr);
        DrawList mask;
        if (node.mask()) {
            Context ofMask = forMask(context);
            // A mask is placed by its own position on the stage, not by that of the node it cuts.
            ofMask.matrix = m_stageToFrame * node.maskMatrix();
            // Depths 1 to 6 are listed. Beyond that the mask stays empty, and an empty mask hides
            // its node.
            if (ofMask.maskDepth <= deepestMask)
                addNode(mask, *node.mask(), ofMask);
            if (mask.empty())
                return;
        }
        addGroup(list, alpha, std::move(mask), context,
                 [&](DrawList& content, const Context& inside) { addContent(content, node, inside); });
    }

    void addClip(DrawList& list, const Clip& clip, Context context) const
    {
        const auto& window = clip.window();
        if (!window)
            return addChildren(list, clip, context);
        // An upright window just narrows the boxes, which spares a mask and its layers.
        if (const auto box = uprightBox(*window, context.matrix)) {
            context.window = context.window.intersected(*box);
            context.reach = context.reach.intersected(*box);
            return addChildren(list, clip, context);
        }
        // A slanted rectangle that cuts off none of its children needs no mask either.
        if (isRectangle(*window) && showsOnlyWithin(clip, window->bounds()))
            return addChildren(list, clip, context);

        Fingerprint outline;
        // The window is no node with an id, so the points of its outline identify it.
        for (Point point : window->figures().front().path.points())
            outline = outline.with(point.x, point.y);
        context.groups = context.groups.with(clip.id());
        DrawList mask;
        addLeaf(mask, DrawItem::Kind::Shape, window, window->bounds(), outline, forMask(context));
        if (!mask.empty())
            addGroup(list, opaque, std::move(mask), context,
                     [&](DrawList& content, const Context& inside) { addChildren(content, clip, inside); });
    }

    void addChildren(DrawList& list, const Clip& clip, const Context& context) const
    {
        if (context.reach.isEmpty())
            return;
        // One copy serves all the children, since nothing but the matrix differs between them and
        // `addNode` takes its own copy.
        Context inside = context;
        for (int i = 0; i < clip.childCount(); ++i) {
            const Node& child = *clip.childAt(i);
            // A mask shows only through the node that it cuts, which lists it in `addNode`.
            if (!child.isVisible() || child.isMask())
                continue;
            inside.matrix = context.matrix * child.matrix();
            addNode(list, child, inside);
        }
    }

    Matrix m_stageToFrame;
};

} // namespace

DrawList listDrawing(const Node& root, const Matrix& view, const PixelRect& frame)
{
    DrawList list;
    // Undoing the root's stage matrix lets masks, which are placed on the stage, land right in the
    // frame for any root. The root's own matrix and alpha are left out, and `view` takes their
    // place.
    Lister(view * root.stageMatrix().inverted()).addContent(list, root, {view, {}, frame, frame});
    return list;
}

PixelRect pixelsOf(const Rect& bounds, const Matrix& matrix)
{
    // Item boxes and the extents from `ArtPainter` both come from here, so they have the same
    // margin of a pixel.
    return PixelRect::around(matrix.map(bounds).grown(1));
}

} // namespace platform
