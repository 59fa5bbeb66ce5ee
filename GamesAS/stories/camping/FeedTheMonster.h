#pragma once

#include "GamesAS/stories/PlacingStep.h"

namespace pipkinvale::stories {

/// The child shares out the supper between two monsters, in any way.
class FeedTheMonster : public PlacingStep {
public:
    FeedTheMonster();

private:
    void loadGame(const ClipPtr& story) override;
    /// A piece is picked up: both monsters gape, and follow it with their eyes.
    void onDown();
    void startEating(const ClipPtr& food, const ClipPtr& eater);
    void putBack(const ClipPtr& food);
    void calmDown();
    void allPlaced() override;

    ClipPtr m_picnic;
    std::vector<ClipPtr> m_monsters;
    Scope m_meal{m_step};
};

} // namespace pipkinvale::stories
