#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

#include <array>

namespace pipkinvale::stories {

/// The child stops a timing beam with a tap; a stop in its middle is a goal, and three goals win.
class basketball : public StoryMiniGame {
public:
    enum Throw { Idle = 1, Goal, DirectMiss, BounceMiss, WideMiss };

    /// Where the beam's marker stopped, against the zone markers l1 to l4 from left to right. Outside them, the
    /// nearer side's miss. `coin` picks between the two misses of a side.
    static Throw judge(double x, const std::array<double, 4>& zones, bool coin);

private:
    void loadGame(const ClipPtr& story) override;
    void armShot();
    void shoot();
    void onFrame();
    void endThrow(const ClipPtr& animation);

    ClipPtr m_whole;
    ClipPtr m_roro;
    ClipPtr m_beam;
    Handle m_frames;
    Handle m_tap;
    int scoreBoard = 0;
};

} // namespace pipkinvale::stories
