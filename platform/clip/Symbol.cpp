/*
 * Measures and hit-tests vector art. Bounds are worked out once, when a shape is built, and a hit
 * test tries those boxes first, so a path is only examined when its box holds the point.
 */
#include "platform/clip/Symbol.h"

namespace platform {

Rect Figure::bounds() const
{
    return stroke && !path.isEmpty() ? path.bounds().grown(stroke->width / 2) : path.bounds();
}

bool Figure::covers(Point point) const
{
    return (fill && path.contains(point)) || (stroke && path.passesNear(point, stroke->width / 2));
}

ShapeData::ShapeData(std::vector<Figure> figures) : m_figures(std::move(figures))
{
    m_figureBounds.reserve(m_figures.size());
    for (const Figure& figure : m_figures) {
        m_bounds = m_bounds.united(m_figureBounds.emplace_back(figure.bounds()));
        const Color* color = figure.fill ? std::get_if<Color>(&*figure.fill) : nullptr;
        // A gradient fill, a missing fill or a stroke makes the shape count as not clear; a shape
        // without figures stays clear.
        m_isClear = m_isClear && color && color->alpha == 0 && !figure.stroke;
    }
}

bool ShapeData::covers(Point point) const
{
    if (!m_bounds.contains(point))
        return false;
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        if (m_figureBounds[i].contains(point) && m_figures[i].covers(point))
            return true;
    return false;
}

} // namespace platform
