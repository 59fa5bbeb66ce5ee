#include "GamesAS/sorting/popping/HouseFlight.h"

namespace pipkinvale::sorting {
namespace {

/// Of the top speed, for each balloon that is missing.
constexpr double changePerBalloon = 0.15;
constexpr double slowestShare = 0.1;
/// Pixels a frame, each frame of a slow-down.
constexpr double slowing = 1;

} // namespace

void HouseFlight::rise(int missing)
{
    m_rising = true;
    m_slowing = false;
    m_speed = m_maxSpeed * (1 - changePerBalloon * missing);
}

void HouseFlight::fall(int missing)
{
    m_rising = false;
    m_slowing = false;
    m_speed = m_maxSpeed * (slowestShare + changePerBalloon * missing);
}

void HouseFlight::slowDown(int missing)
{
    if (missing == 0 || m_rising)
        return;
    m_slowing = true;
    m_yy = m_speed;
}

double HouseFlight::step()
{
    if (m_rising)
        return m_speed;
    if (m_slowing && m_yy > 0) {
        const double moved = m_yy;
        m_yy -= slowing;
        return -moved;
    }
    m_slowing = false;
    return -m_speed;
}

} // namespace pipkinvale::sorting
