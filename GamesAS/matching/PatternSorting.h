#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/matching/PatternRule.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::matching {

/// Six slots show a pattern of three items twice in a row, with two of them empty; the child drags the missing items
/// from three choices. Each round is another scene of the art, without end.
class PatternSorting : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Gap {
        int slot = 0;
        int answer = 0;
        bool filled = false;
    };

    void setGame();
    void offerChoices();
    void pickUp(const ClipPtr& choice);
    void drop(const ClipPtr& choice);
    bool fits(const Gap& gap) const;
    void fill(Gap& gap, const ClipPtr& choice);
    void sendBack(const ClipPtr& choice);
    void putProxyAway(const ClipPtr& choice);
    void gameOver();

    ClipPtr part(const std::string& name) const { return m_mainAct->child(name); }
    ClipPtr slot(int index) const { return part("container" + std::to_string(index + 1)); }
    std::vector<ClipPtr> choices() const;

    /// While it is open, the choices take presses.
    Scope m_choices{m_game};
    Scope m_drag{m_game};
    RoundFrame m_rounds{m_game};
    ClipPtr m_mainAct;
    ClipPtr m_confetti;
    std::vector<int> m_arr;
    std::size_t m_cntArr = 0;
    int m_countLevel = 0;
    std::array<Gap, 2> m_gaps;
    int m_filled = 0;
    double m_proxyScale = 1;
};

} // namespace pipkinvale::matching
