#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

#include <array>

namespace pipkinvale::stories {

/// The copying of lights: three lights on the rocket's panel come on one after another, and the child taps them in
/// the same order; then three others.
class MemoryGame : public StoryMiniGame {
    static constexpr int lightsPerRound = 3;
    using Lights = std::array<ClipPtr, lightsPerRound>;

    void loadGame(const ClipPtr& story) override;
    Lights firstThree(std::string_view fragment) const;

    void startRound(int round);
    void showLight(int round, int shown);
    void awaitTap(int round, int index);
    void tapped(int round, int index);
    void slideHandTo(const ClipPtr& light, bool showsOnArrival);
    static void darken(const Lights& lights);

    ClipPtr m_play;
    ClipPtr m_starPanel;
    ClipPtr m_tapHand;
    ClipPtr m_confity;
    std::array<Lights, 2> m_rounds;
    Scope m_slide{m_step};
};

} // namespace pipkinvale::stories
