/*
 * Turns a press, the moves after it and the release into a line on a surface. Points are stored in
 * the surface's own coordinates and drawn on a named layer, which is made when first needed and
 * removed whole by a wipe. The tool remembers how many points are drawn, so each move adds only
 * the new ones. The listeners of a stroke share one scope, and closing it ends the stroke and lets
 * go of the surface.
 */
#include "GamesAS/kit/StrokeTool.h"

namespace pipkinvale {
namespace {

constexpr const char* layerName = "strokes";

/// Draws the points from `first` on, and returns how many of the stroke's points show now.
std::size_t drawFrom(const ClipPtr& surface, const Stroke& stroke, std::size_t first)
{
    // A pen without dots needs two points. Its press alone returns 0, so the first move starts the
    // line from the very first point.
    const std::size_t fewest = stroke.pen.dots ? 1 : 2;
    if (stroke.pen.width <= 0 || stroke.points.size() < fewest)
        return 0;
    const StrokeLayerPtr layer = strokesOn(surface);
    // A surface that was wiped under the finger starts a new line.
    if (first == 0 || layer->lines().empty())
        layer->begin(stroke.points[first++], stroke.pen.color, stroke.pen.width);
    // With three points drawn and a fourth just added, only the fourth is joined on. After a wipe,
    // the line begins at that fourth point instead.
    for (std::size_t i = first; i < stroke.points.size(); ++i)
        layer->lineTo(stroke.points[i]);
    return stroke.points.size();
}

} // namespace

StrokeLayerPtr strokesOn(const ClipPtr& surface)
{
    if (const auto layer = std::dynamic_pointer_cast<StrokeLayer>(surface->findNode(layerName)))
        return layer;
    const StrokeLayerPtr layer = StrokeLayer::make();
    layer->setName(layerName);
    layer->setIgnoresPointer(true);
    surface->add(layer);
    return layer;
}

void drawStroke(const ClipPtr& surface, const Stroke& stroke)
{
    drawFrom(surface, stroke, 0);
}

void wipeStrokes(const ClipPtr& surface)
{
    if (const NodePtr layer = surface->findNode(layerName))
        layer->removeFromParent();
}

void StrokeTool::drawOn(Scope& scope, const ClipPtr& surface)
{
    scope.onPress(surface, [this, surface](const TouchEvent& touch) { begin(surface, touch.position); });
}

void StrokeTool::begin(const ClipPtr& surface, Point finger)
{
    // Must come before the new surface is set, because closing the earlier stroke's scope clears
    // the surface.
    finish();
    m_surface = surface;
    m_stroke = {m_setup.pen(surface), {surface->fromStage(finger)}};
    m_marked = 0;
    mark();
    m_following.onMove([this](const TouchEvent& touch) { extend(touch.position); });
    m_release = m_following.onRelease([this] { finish(); });
    // Runs whichever way the stroke ends, by release, by a new press or by the owner's closing.
    m_following.onClose([this] { m_surface.reset(); });
    if (m_setup.onBegin)
        m_setup.onBegin(surface, finger);
}

void StrokeTool::extend(Point finger)
{
    m_stroke.points.push_back(m_surface->fromStage(finger));
    mark();
    if (m_setup.onMove)
        m_setup.onMove(finger);
}

void StrokeTool::mark()
{
    m_marked = drawFrom(m_surface, m_stroke, m_marked);
}

void StrokeTool::finish()
{
    if (!isDrawing())
        return;
    // Surface and stroke are taken out before the scope closes, as closing resets the member. The
    // callback thus gets its own values, even if it leads to another stroke.
    const ClipPtr surface = m_surface;
    const Stroke stroke = std::move(m_stroke);
    m_following.close();
    if (m_setup.onEnd)
        m_setup.onEnd(surface, stroke);
}

} // namespace pipkinvale
