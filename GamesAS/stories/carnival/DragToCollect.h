#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Fishing ducks: the child drags a rod over the pond and lets go with its hook on a duck, which the rod lifts out
/// onto the score board, until every duck is caught.
class DragToCollect : public StoryMiniGame {
private:
    void loadGame(const ClipPtr& story) override;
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
    Rect m_bounds;
    int m_caught = 0;
    Handle m_rodPress;
    Scope m_hint{m_step};
    Scope m_held{m_step};
    Scope m_lifting{m_step};
};

} // namespace pipkinvale::stories
