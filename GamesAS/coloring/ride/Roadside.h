#pragma once

#include "GamesAS/coloring/ride/Ride.h"
#include "GamesAS/kit/WholePixels.h"
#include "shell/shared/Prelude.h"

#include <deque>

namespace pipkinvale::coloring {

/// All that passes the vehicle: the scenery, and the things to colour, which come round in a shuffled order, one on
/// the ground and one in the sky at a time.
class Roadside {
public:
    /// Lays out the backdrop, the tiles and the things of the clip.
    Roadside(ClipPtr clip, const Ride& ride);

    /// Those of all the things.
    const std::vector<ClipPtr>& parts() const { return m_parts; }

    /// Puts the next thing beyond the right edge, where none is in play.
    void bringThings();
    /// Moves the things left by this many pixels, and the scenery by less. True on the one step on which a thing on
    /// the ground comes in.
    bool pass(double distance);

private:
    /// The thing in play, if there is one, and those that wait their turn.
    struct Procession {
        ClipPtr inPlay;
        std::deque<ClipPtr> waiting;

        /// Unless one is in play already. It starts further right when it would overlap the other procession's.
        bool callNext(const std::function<Point(const Clip&)>& start, const Procession& other);
        void pass(double distance);
    };

    std::vector<ClipPtr> numbered(const std::string& name) const;
    void layOutTiles(const std::string& name, Ride::Tiles tiles, double line) const;
    /// Sizes the things of that name as they are drawn beside a backdrop `screenHigh` tall.
    void lineUp(Procession& procession, const std::string& name, double screenHigh);
    void scroll(const std::string& name, double distance) const;

    ClipPtr m_clip;
    bool m_isAirborne;
    Procession m_onGround;
    Procession m_flying;
    std::vector<ClipPtr> m_parts;
    /// Whether the thing on the ground has stopped the ride already.
    bool m_stoppie = false;
    WholePixels m_thingsTravel;
    WholePixels m_sceneryTravel;
};

} // namespace pipkinvale::coloring
