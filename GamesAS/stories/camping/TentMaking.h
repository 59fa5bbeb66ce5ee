#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The tent goes up in stretches, each set off by a tap on a nail.
class TentMaking : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void awaitNail();
    void nailTapped();
    void checkStopLabel();

    ClipPtr m_tent;
    Scope m_stretch{m_step};
};

} // namespace pipkinvale::stories
