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
    void onLoaded(const ClipPtr& clip);

    ClipPtr m_shellClip;
    /// The subject in play: the shell's clip, or one that the game loaded.
    ClipPtr m_clip;
    ClipPtr m_mainAct;
    sorting::SubjectCycle m_subjects;
    bool m_showHand = true;

    RoundFrame m_rounds{m_game};
    Scope m_hand{m_game};
    /// A loaded subject, its load and all that it plays; closing it is the teardown between subjects.
    Scope m_subject{m_game};
    std::unique_ptr<sorting::PairMatching> m_pairs;
};

} // namespace pipkinvale::matching
