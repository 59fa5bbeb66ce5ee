#pragma once

#include "GamesAS/kit/ScrollAndCollect.h"
#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The collecting of stars: the child taps the stars that float by the rocket in flight until the bar is full of them.
class CollectStars : public StoryMiniGame {
    enum class State { Collecting, Won };

    void loadGame(const ClipPtr& story) override;
    ScrollRow layOutStrips(const Clip& story) const;
    void layOutStars(std::vector<ClipPtr>& stars) const;
    void layOutPlanets(std::vector<ClipPtr>& planets) const;

    void pointAt(const ClipPtr& first);
    void fly(const ClipPtr& star);
    void arrive(const ClipPtr& star);
    void win();

    State m_state = State::Collecting;
    ClipPtr m_tapHand;
    ClipPtr m_confity;
    std::unique_ptr<CatchBar> m_bar;
    std::unique_ptr<ScrollAndCollect> m_scene;
};

} // namespace pipkinvale::stories
