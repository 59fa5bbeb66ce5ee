#pragma once

#include "GamesAS/stories/PlacingStep.h"

namespace pipkinvale::stories {

/// The child drags five decorations from a board to their places in the party room.
class birthdayParty : public PlacingStep {
public:
    birthdayParty();

private:
    void loadGame(const ClipPtr& story) override;
    void offerDecoration(const ClipPtr& decoration);
    void showHint();
    void burstStars(Action then);
    void allPlaced() override;

    ClipPtr m_room;
    Scope m_hint{m_step};
    Scope m_burst{m_step};
};

} // namespace pipkinvale::stories
