#pragma once

#include "platform/display/Node.h"

namespace platform {

/// Round-capped lines that grow point by point, at a cost that does not rise with their length or number.
/// A line of one point is a dot, so as a mask the layer is a union of lines and discs.
class StrokeLayer : public Node {
public:
    struct Line {
        Color color;
        double width = 1;
        std::vector<Point> points;
    };

    static StrokeLayerPtr make() { return StrokeLayerPtr(new StrokeLayer); }

    /// Starts a new line on top of the others.
    void begin(Point start, Color color, double width);
    /// Extends the newest line.
    void lineTo(Point point);
    void clear();

    const std::vector<Line>& lines() const { return m_lines; }
    /// Changes only when the layer is cleared: until then, what was drawn stays as it is.
    std::uint64_t generation() const { return m_generation; }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(m_bounds); }
    bool covers(Point local) const override;

private:
    StrokeLayer() : Node(Kind::StrokeLayer) {}

    std::vector<Line> m_lines;
    Rect m_bounds;
    std::uint64_t m_generation = 0;
};

} // namespace platform
