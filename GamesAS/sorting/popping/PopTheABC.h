#pragma once

#include "shell/shared/GameModule.h"

namespace pipkinvale::sorting {

/// What the bubble of a face frame says, by the button's suffix: a letter, a number, or nothing.
std::string characterVoice(const std::string& suffix, int face);

/// One bubble at a time rises with a letter or a number, in order and round again; a tap bursts it and the
/// character is spoken. A bubble that no one taps comes back with the same character.
class PopTheABC : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    void callset();
    void handAnimation();
    void setLanes();
    void popBub();
    void popComplete();

    std::string m_categoryName;
    ClipPtr m_bubble;
    ClipPtr m_hand;
    /// The rise, or the burst, of the bubble now in play.
    Scope m_flight{m_game};
    bool m_takesTaps = false;
    bool m_isFirst = true;
    int m_noOfFrames = 1;
    int m_cnt = 0;
    int m_rNo = 0;
};

} // namespace pipkinvale::sorting
