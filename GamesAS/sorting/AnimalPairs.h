#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/sorting/PairMatching.h"
#include "shell/shared/GameModule.h"

#include <memory>

namespace pipkinvale::sorting {

/// Three animals and three places in one scene: the child takes each animal to where it belongs, with a spoken
/// praise for a match and a kind word for a miss. Every round plays on the same scene with new kinds.
class AnimalPairs : public GameModule {
public:
    explicit AnimalPairs(Stage& stage) : GameModule(stage) {}

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void setUpRound();
    void showHint();
    void endHint();
    void match(const ClipPtr& target, const ClipPtr& option);
    void winRound();

    ClipPtr m_clip;
    ClipPtr m_scene;
    std::vector<ClipPtr> m_options;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_hint{m_game};
    Scope m_round{m_game};
    std::unique_ptr<PairMatching> m_pairs;
};

} // namespace pipkinvale::sorting
