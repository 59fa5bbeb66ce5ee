#pragma once

#include "GamesAS/stories/StoryMiniGame.h"
#include "platform/audio/Mixer.h"

namespace pipkinvale::stories {

/// The child holds each marshmallow over the fire until it is roasted. A marshmallow's own timeline is its roasting,
/// so it keeps what it has had between two visits to the fire.
class burnMarshMello : public StoryMiniGame {
    struct Stick {
        ClipPtr clip;
        Point home;
        Handle press;
    };

    void loadGame(const ClipPtr& story) override;
    void showHint();
    /// Lets the child pick it up, unless it is roasted.
    void AddListener(Stick& stick);
    void onDown(Stick& stick);
    /// It roasts for as long as it is over the fire.
    void onMove(const Stick& stick);
    void onUp(Stick& stick);
    /// It is roasted, and goes home for good.
    void at_last_frame(const Stick& stick);
    Tween glideHome(const Stick& stick);

    ClipPtr m_camp;
    std::vector<Stick> m_sticks;
    Stick* m_lastReleased = nullptr;
    std::size_t m_roastedAndHome = 0;
    Channel m_sizzle;
    Scope m_hint{m_step};
    Scope m_held{m_step};
};

} // namespace pipkinvale::stories
