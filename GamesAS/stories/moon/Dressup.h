#pragma once

#include "GamesAS/kit/Dragging.h"
#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The dressing for space: the child carries a cap, a jacket, shoes and gloves onto each of two monsters, in any
/// order, and a monster that wears a piece of that kind already gives the next one back.
class Dressup : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void offer(const ClipPtr& piece);
    void lift(const ClipPtr& piece);
    /// The first monster takes what overlaps both.
    ClipPtr monsterUnder(const Clip& piece) const;
    Landing judge(const Clip& piece) const;
    void putOn(const ClipPtr& monster, const ClipPtr& piece);
    void refuse(const ClipPtr& piece);
    void putBackBehindTheFront(const ClipPtr& piece);

    ClipPtr m_dressup;
    ClipPtr m_confity;
    int m_worn = 0;
    Scope m_hint{m_step};
};

} // namespace pipkinvale::stories
