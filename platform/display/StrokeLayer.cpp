/*
 * Records lines point by point and keeps a running box around them, so that a hit test can turn
 * away far points before it walks the segments. begin() passes its first point to lineTo(), which
 * alone grows the box.
 */
#include "platform/display/StrokeLayer.h"

#include <stdexcept>

namespace platform {

void StrokeLayer::begin(Point start, Color color, double width)
{
    m_lines.push_back({color, width, {}});
    lineTo(start);
}

void StrokeLayer::lineTo(Point point)
{
    if (m_lines.empty())
        throw std::logic_error("a line must be begun before it is extended");
    Line& line = m_lines.back();
    line.points.push_back(point);
    // A width of 10 at (50, 50) adds the box from 45 to 55 on both axes, which takes in the round
    // cap.
    m_bounds = m_bounds.united(Rect::around(point, line.width, line.width));
    contentChanged();
}

void StrokeLayer::clear()
{
    m_lines.clear();
    m_bounds = {};
    ++m_generation;
    contentChanged();
}

bool StrokeLayer::covers(Point local) const
{
    if (!m_bounds.contains(local))
        return false;
    // The first point is measured against itself, so a line of one point is hit as a disc.
    for (const Line& line : m_lines)
        for (std::size_t i = 0; i < line.points.size(); ++i)
            if (distanceToSegment(local, line.points[i == 0 ? 0 : i - 1], line.points[i]) <= line.width / 2)
                return true;
    return false;
}

} // namespace platform
