#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/sorting/PairMatching.h"
#include "GamesAS/sorting/SubjectCycle.h"
#include "shell/shared/GameModule.h"

#include <memory>

namespace pipkinvale::matching {

/// Three pictures show one half each, and a tray holds the halves that they miss: the child drags each half onto
/// its picture. After every subject the game loads the next one itself (animals, sea animals, food, toys,
/// transport), and its music plays on until the child leaves.
class HalfMatch : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    /// The shell's teardown: the child has left, so the music stops too.
    void removeAllStuff() override;

private:
    void startGame();
    void fillArray();
    void enter();
    void DragAnimation();
    void stopHand();
    void starAnimation(const ClipPtr& target);
    void victoryAnimation();
    void afterVictory();

    ClipPtr m_mainAct;
    bool m_showHand = true;

    RoundFrame m_rounds{m_game};
    Scope m_hand{m_game};
    /// Closing the subject's scope is the teardown between subjects.
    sorting::Subjects m_subjects{m_game, m_stage};
    std::unique_ptr<sorting::PairMatching> m_pairs;
};

} // namespace pipkinvale::matching
