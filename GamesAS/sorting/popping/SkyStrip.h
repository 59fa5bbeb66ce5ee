#pragma once

#include "GamesAS/kit/WholePixels.h"
#include "shell/shared/Prelude.h"

#include <array>

namespace pipkinvale::sorting {

/// Three tiles of sky, one above the other, that pass the screen without end: the tile that has gone furthest off at
/// one edge comes round to the other before a gap could show. A strip further off passes at a share of the flight's
/// pace, and may move on fewer frames, each time by all that it owes: each move paints what it shows afresh.
class SkyStrip {
public:
    static constexpr std::size_t tiles = 3;

    /// `share` of each move of the flight, on one frame in `every`.
    explicit SkyStrip(double share = 1, int every = 1) : m_share(share), m_every(every) {}

    /// Makes the tiles `height` of the screen high, and lays them out from the top down, the middle one in the middle.
    void lay(const std::array<ClipPtr, tiles>& tiles, double height);
    /// One frame of the flight, by `distance` down, or up when it is negative.
    void pass(double distance);

private:
    void goRound();

    double m_share;
    int m_every;
    int m_frame = 0;
    double m_owed = 0;
    /// From the top down.
    std::array<ClipPtr, tiles> m_tiles;
    WholePixels m_travel;
};

} // namespace pipkinvale::sorting
