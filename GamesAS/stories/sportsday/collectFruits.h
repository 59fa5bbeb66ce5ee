#pragma once

#include "GamesAS/kit/ScrollAndCollect.h"
#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The monsters run while fruits go by; each tapped fruit flies into the meter, and a full meter ends the run.
class collectFruits : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void collect(const ClipPtr& fruit);
    void checkMeter();

    ClipPtr m_meter;
    ClipPtr m_tapHand;
    ClipPtr m_characters;
    std::unique_ptr<ScrollAndCollect> m_run;
    Handle m_frames;
    int frameTracker = 20;
};

} // namespace pipkinvale::stories
