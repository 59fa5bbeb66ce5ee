#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Whacking moles: they pop up one at a time, and the child taps the one that is up to hit it, until all have been
/// hit.
class WhackMole : public StoryMiniGame {
private:
    void loadGame(const ClipPtr& story) override;
    void popUp();
    void hit(const ClipPtr& mole);
    void everyFrame();

    ClipPtr m_field;
    std::vector<ClipPtr> m_moles;
    /// The moles not yet hit; the first is up, if any is.
    std::vector<ClipPtr> m_pool;
    bool m_isUp = false;
    int m_hits = 0;
    std::map<const Clip*, Handle> m_taps;
};

} // namespace pipkinvale::stories
