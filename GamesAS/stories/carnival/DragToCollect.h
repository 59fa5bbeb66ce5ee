#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The child fishes six ducks out of a pond with a rod, and a score board counts them.
class DragToCollect : public StoryMiniGame {
private:
    void loadGame(const ClipPtr& story) override;
    void glideHint();
    void takeRod();
    void letGo();
    void lift(const ClipPtr& duck);
    void landDuck();

    ClipPtr m_pond;
    ClipPtr m_rod;
    ClipPtr m_scoreBoard;
    ClipPtr m_hand;
    std::vector<ClipPtr> m_ducks;
    Point m_home;
    Point m_lastDuck;
    Point m_handStart;
    Rect m_bounds;
    int m_caught = 0;
    Handle m_rodPress;
    Scope m_hint{m_step};
    Scope m_held{m_step};
    Scope m_lifting{m_step};
};

} // namespace pipkinvale::stories
