#pragma once

#include "platform/geometry/Geometry.h"

#include <array>
#include <vector>

namespace pipkinvale::tracing {

using platform::Point;

/// The uniform Catmull-Rom curve between the middle two of four points.
Point interpolatedPosition2(const std::array<Point, 4>& points, double t);

/// How far a character has been led along one stroke. The stroke is a spline from the second control point to the
/// last but one, with a piece between every two of them. The character only moves forward, and skips no piece.
class StrokeProgress {
public:
    /// Throws for fewer than four points.
    explicit StrokeProgress(std::vector<Point> controlPoints);

    /// Whether the piece nearest to the finger is one that the character has left.
    bool isBehind(Point finger) const;
    /// One tick's move towards the finger: to the end of one piece at most.
    void follow(Point finger);

    Point position() const { return pointOn(m_onSubsegnum, m_onPercent); }
    /// From 0 to just under 1, every piece counting alike.
    double fraction() const;
    /// The frame of a reveal clip of that many frames, each piece owning an equal share, that the character has
    /// uncovered: the ceiling of (piece + t) x frames / pieces, with t as the steps left it.
    int revealedFrame(int frameCount) const;
    bool isAtEndOfPiece() const { return m_onPercent > lastStep; }
    bool isOnLastPiece() const { return m_onSubsegnum == pieceCount() - 1; }

private:
    /// t runs over 0, 0.01, 0.02 and on, each value the one before plus 0.01, and so a hair off the hundredths. The
    /// last of them lies just above 0.99, and 1 is never reached.
    static constexpr double step = 0.01;
    static constexpr double lastStep = 0.99;

    std::size_t pieceCount() const { return m_points.size() - 3; }
    Point pointOn(std::size_t piece, double t) const;

    std::vector<Point> m_points;
    /// The index of the piece that the character is on, and its t along that piece.
    std::size_t m_onSubsegnum = 0;
    double m_onPercent = 0;
};

} // namespace pipkinvale::tracing
