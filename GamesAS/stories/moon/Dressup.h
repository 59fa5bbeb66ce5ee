#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Two monsters dress for space: a cap, a jacket, shoes and gloves each, carried onto them in any order.
class Dressup : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void loopHint(Point from, Point to);
    void lift(const ClipPtr& piece);
    void drop(const ClipPtr& piece, Point home);
    /// Whether that monster could take it.
    bool putOn(const ClipPtr& monster, const std::string& kind);

    ClipPtr m_dressup;
    ClipPtr m_hand;
    ClipPtr m_confity;
    int m_worn = 0;
    Scope m_hint{m_step};
    Scope m_dragging{m_step};
};

} // namespace pipkinvale::stories
