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

    ClipPtr m_scene;
    ClipPtr m_panel;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_hint{m_game};
    Subjects m_subjects{m_game, m_stage};
    Scope m_round{m_subjects.scope()};
    std::unique_ptr<PairMatching> m_pairs;
};

} // namespace pipkinvale::sorting
