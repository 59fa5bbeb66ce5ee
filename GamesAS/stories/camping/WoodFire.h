#pragma once

#include "GamesAS/stories/PlacingStep.h"

namespace pipkinvale::stories {

/// The child carries seven logs to the fire pit, and a flame lights them.
class WoodFire : public PlacingStep {
public:
    WoodFire();

private:
    void loadGame(const ClipPtr& story) override;
    void onDown(const ClipPtr& log);
    void stack(const ClipPtr& log);
    void putBack(const ClipPtr& log);
    void allPlaced() override;

    ClipPtr m_camp;
    ClipPtr m_pit;
    ClipPtr m_hand;
};

} // namespace pipkinvale::stories
