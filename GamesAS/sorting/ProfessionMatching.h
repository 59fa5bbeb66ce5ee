#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/sorting/PairMatching.h"
#include "shell/shared/GameModule.h"

#include <map>
#include <memory>

namespace pipkinvale::sorting {

/// Three options and three targets in one scene, on templates that are the frames of the clip. A match sends the
/// target to the middle of the scene, where it shows what it was matched with and vanishes under a star. The colour
/// and vegetable subjects move to another template every round and name what was matched; the others praise, and
/// keep the first template.
class ProfessionMatching : public GameModule {
public:
    explicit ProfessionMatching(Stage& stage) : GameModule(stage) {}

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    bool cyclesTemplates() const;
    bool namesKinds() const;
    void showTemplate(int frame);
    void fillArray();
    void showHint();
    void endHint();
    void sendToMiddle(const ClipPtr& target, const ClipPtr& option);
    void burstStar(const ClipPtr& target);
    void winRound();
    void nextIteration();

    std::string m_categoryName;
    ClipPtr m_clip;
    ClipPtr m_scene;
    std::vector<int> m_templates;
    int m_templateStep = 1;
    /// Where every target and option rests, by name.
    std::map<std::string, Point> m_values;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_hint{m_game};
    Scope m_round{m_game};
    Scope m_name{m_round};
    std::unique_ptr<PairMatching> m_pairs;
};

} // namespace pipkinvale::sorting
