#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The monsters pull a rope towards each swipe of the child's, and the third swipe snaps it.
class swipeRopeLeftAndRight : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void pull(int direction);
    void onFrame();
    void holdPull(int pose, const char* animation);

    ClipPtr m_whole;
    ClipPtr m_characters;
    Handle m_swipes;
    Handle m_frames;
    int counter = 0;
};

} // namespace pipkinvale::stories
