/*
 * Turns a finger's position into progress along a spline. The progress is a piece index and a t
 * within that piece; `follow` moves both forward, and the drawn position, the fraction and the
 * revealed frame are all worked out from them.
 */
#include "GamesAS/tracing/StrokeProgress.h"

#include <cmath>
#include <stdexcept>

namespace pipkinvale::tracing {

Point interpolatedPosition2(const std::array<Point, 4>& points, double t)
{
    // The weights are 0, 1, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so each piece ends exactly
    // where the next begins.
    const double square = t * t, cube = square * t;
    return points[0] * (-0.5 * cube + square - 0.5 * t) + points[1] * (1.5 * cube - 2.5 * square + 1) +
           points[2] * (-1.5 * cube + 2 * square + 0.5 * t) + points[3] * (0.5 * cube - 0.5 * square);
}

StrokeProgress::StrokeProgress(std::vector<Point> controlPoints) : m_points(std::move(controlPoints))
{
    // `pieceCount` subtracts 3 from an unsigned size: three points would leave no piece, and fewer
    // would wrap round to a huge count.
    if (m_points.size() < 4)
        throw std::invalid_argument("a stroke needs at least four control points");
}

bool StrokeProgress::isBehind(Point finger) const
{
    // Whole distances, with ties going to the later piece, give the child the benefit of the doubt.
    const auto awayFrom = [&](std::size_t piece) { return int(distance(pointOn(piece, 0.5), finger)); };
    // Each piece is judged by its midpoint alone. Distances of 10.2 and 10.9 both count as 10, and
    // the later piece wins.
    std::size_t nearest = 0;
    for (std::size_t piece = 1; piece < pieceCount(); ++piece)
        if (awayFrom(piece) <= awayFrom(nearest))
            nearest = piece;
    return nearest < m_onSubsegnum;
}

void StrokeProgress::follow(Point finger)
{
    // The change of piece waits for the tick after the end was reached, so one call never searches
    // two pieces.
    if (isAtEndOfPiece() && !isOnLastPiece()) {
        ++m_onSubsegnum;
        m_onPercent = 0;
    }
    // The first of equally near values wins, so that the character does not run ahead of the finger.
    double nearest = distance(position(), finger);
    for (double t = m_onPercent + step; t <= 1; t += step)
        if (const double away = distance(pointOn(m_onSubsegnum, t), finger); away < nearest) {
            nearest = away;
            m_onPercent = t;
        }
}

double StrokeProgress::fraction() const
{
    return (double(m_onSubsegnum) + m_onPercent) / double(pieceCount());
}

int StrokeProgress::revealedFrame(int frameCount) const
{
    // On piece 1 of 4 at t = 0.5, a clip of 100 frames gives 37.5, and so frame 38.
    return int(std::ceil((double(m_onSubsegnum) + m_onPercent) * frameCount / double(pieceCount())));
}

Point StrokeProgress::pointOn(std::size_t piece, double t) const
{
    return interpolatedPosition2({m_points[piece], m_points[piece + 1], m_points[piece + 2], m_points[piece + 3]}, t);
}

} // namespace pipkinvale::tracing
