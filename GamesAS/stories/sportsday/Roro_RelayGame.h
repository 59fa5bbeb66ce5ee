#pragma once

#include "GamesAS/kit/ScrollAndCollect.h"
#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The runner races along a scrolling track; a tap makes him jump, and four hurdles cleared win the race.
class Roro_RelayGame : public StoryMiniGame {
    void loadGame(const ClipPtr& story) override;
    void layOutScenery(const Clip& story);
    void onFrame();
    void scrollScenery();
    bool touchesHurdle() const;
    void fall();
    void getUp();
    void runOn();
    void watchJump();
    void land();
    void jump();
    void finishRace();
    void listenForTaps(bool listening);
    bool isIn(const char* label) const { return m_char->frameLabel() == label; }

    ClipPtr m_char;
    ClipPtr m_bar;
    ClipPtr m_tapHand;
    std::vector<ClipPtr> m_rods;
    /// Clouds, backgrounds, trees and roads, each at its own pace.
    std::vector<std::pair<ScrollRow, int>> m_scenery;
    ScrollRow m_rodRow;
    ScrollRow m_hitRow;
    int m_hurdleSpeed = 0;

    int increaseBar = 1;
    bool detecterforjumpOverHurdle = false;
    bool signal = true;
    bool allowMove = false;
    Handle m_frames;
    Handle m_tap;
    Handle tmr;
};

} // namespace pipkinvale::stories
