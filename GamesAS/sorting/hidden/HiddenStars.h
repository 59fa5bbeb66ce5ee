#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "shell/shared/GameModule.h"

#include <array>

namespace pipkinvale::sorting {

/// Five objects hide in each scene. Each one that the child finds flies into a star slot; five stars end the scene
/// with confetti, and the next scene comes, round and round. A clip of a single scene leaves after it.
class HiddenStars : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

    static constexpr int objects = 5;

private:
    struct Hidden {
        ClipPtr object;
        /// What flies in its place, when the art has one.
        ClipPtr flyingLook;
        bool isFlying = false;
    };

    void layOutScene();
    void setGame();
    void onClick(Hidden& hidden);
    void land(Hidden& hidden, const ClipPtr& flier, Point noted, int slot);
    void showConfety();
    void callNext();

    ClipPtr m_scenes;
    ClipPtr m_activity;
    ClipPtr m_hand;
    ClipPtr m_confetti;
    std::array<Hidden, objects> m_hidden;
    int m_currentFrameNo = 1;
    /// The slot that the next object takes, from 1.
    int m_n = 1;
    /// The taps, flights and stars of the scene on show.
    Scope m_scene{m_game};
    RoundFrame m_rounds{m_game};
};

} // namespace pipkinvale::sorting
