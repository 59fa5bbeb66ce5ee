#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Making cotton candy: the child picks a flavour, the machine pours it, and a tap on the switch spins it.
class MakeYourCandy : public StoryMiniGame {
private:
    void loadGame(const ClipPtr& story) override;
    void layOut(const ClipPtr& story);
    void choose(const ClipPtr& flavour);
    void pour();
    void arm();
    void pressSwitch();
    void spin();
    void celebrate();

    ClipPtr m_machine;
    ClipPtr m_switch;
    ClipPtr m_switchArrow;
    ClipPtr m_flavourArrow;
    ClipPtr m_confetti;
    ClipPtr m_chosen;
    Handle m_switchTap;
    Scope m_watch{m_step};
};

} // namespace pipkinvale::stories
