#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/sorting/PairMatching.h"
#include "GamesAS/sorting/SubjectCycle.h"
#include "shell/shared/GameModule.h"

#include <memory>

namespace pipkinvale::sorting {

/// Three pictures on a panel, three shadows in the scene: the child drags each picture onto its own shadow. After
/// every round the game loads the clip of the next subject itself (vehicles, space, gifts, birds, dinosaurs), and
/// its music plays on from one to the next.
class ShadowMatching : public GameModule {
public:
    explicit ShadowMatching(Stage& stage) : GameModule(stage) {}

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void setUpRound();
    void slideInPanel();
    void showHint();
    void endHint();
    void showMatch(const ClipPtr& target);
    void winRound();
    void nextSubject();
    void loadSubject(int attemptsLeft);
    void startSubject(const ClipPtr& clip);

    ClipPtr m_shellClip;
    /// The clip of the subject in play: the shell's, or one that the game loaded.
    ClipPtr m_clip;
    ClipPtr m_scene;
    ClipPtr m_panel;
    SubjectCycle m_subjects;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_hint{m_game};
    /// A subject's loaded clip and all its rounds.
    Scope m_subject{m_game};
    Scope m_round{m_subject};
    std::unique_ptr<PairMatching> m_pairs;
};

} // namespace pipkinvale::sorting
