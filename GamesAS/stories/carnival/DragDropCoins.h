#pragma once

#include "GamesAS/stories/PlacingStep.h"

namespace pipkinvale::stories {

/// Sorting coins: the child drops each of the five coins that a monster brings into the jar of its kind, gold or
/// silver, and wins a ticket.
class DragDropCoins : public PlacingStep {
public:
    DragDropCoins();

private:
    void loadGame(const ClipPtr& story) override;
    /// Each state of the monster is a labelled frame with its animation, `mon`.
    ClipPtr enter(const char* state);
    void bringCoins();
    void showHint();
    void sort(const ClipPtr& coin);
    void allPlaced() override;
    void sendMonsterOff();

    ClipPtr m_bg;
    ClipPtr m_monster;
    ClipPtr m_hand;
    std::map<std::string, int> m_inJar;
    Scope m_hint{m_step};
};

} // namespace pipkinvale::stories
