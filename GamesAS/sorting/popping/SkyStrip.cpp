#include "GamesAS/sorting/popping/SkyStrip.h"

#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

/// Neighbouring tiles overlap by this many pixels, so that no seam shows.
constexpr double overlap = 3;

/// Puts `tile` directly above (-1) or below (+1) `next`, overlapping it a little.
void stack(const ClipPtr& tile, const ClipPtr& next, int side)
{
    tile->setY(next->y() + side * (next->height() / 2 + tile->height() / 2 - overlap));
}

} // namespace

void SkyStrip::lay(const std::array<ClipPtr, tiles>& tiles, double height)
{
    m_tiles = tiles;
    for (const ClipPtr& tile : m_tiles) {
        Utilities::scalingHeight(tile, height);
        tile->setX(Global::width() / 2);
    }
    m_tiles[1]->setY(Global::height() / 2);
    stack(m_tiles[0], m_tiles[1], -1);
    stack(m_tiles[2], m_tiles[1], 1);
}

void SkyStrip::pass(double distance)
{
    m_owed += m_share * distance;
    if (++m_frame % m_every != 0)
        return;
    const double move = m_travel.step(m_owed);
    m_owed = 0;
    for (const ClipPtr& tile : m_tiles)
        tile->setY(tile->y() + move);
    goRound();
}

void SkyStrip::goRound()
{
    // The middle of the top tile has come down into the screen, so the bottom one is out of sight below; or the other
    // way round.
    if (m_tiles.front()->y() > 0) {
        std::ranges::rotate(m_tiles, m_tiles.end() - 1);
        stack(m_tiles.front(), m_tiles[1], -1);
    } else if (m_tiles.back()->y() < Global::height()) {
        std::ranges::rotate(m_tiles, m_tiles.begin() + 1);
        stack(m_tiles.back(), m_tiles[tiles - 2], 1);
    }
}

} // namespace pipkinvale::sorting
