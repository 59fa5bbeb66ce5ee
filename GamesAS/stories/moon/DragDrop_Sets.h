#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The rock counting: the child carries the moon rocks of one set after another from the panel to their carts, and
/// each cart counts the rocks that have come to it.
class DragDrop_Sets : public StoryMiniGame {
    /// Where a rock lay in its set, to go back to after a miss.
    struct InSet {
        int depth = 0;
        Point position;
        double scale = 1;
    };

    void loadGame(const ClipPtr& story) override;
    void placePanel();
    void readyNextSet();
    void offer(const ClipPtr& rock, const ClipPtr& set);
    /// A rock in the hand shows at its cart's size, above everything.
    void lift(const ClipPtr& rock, const Clip& cart);
    void arrive(const ClipPtr& rock, const ClipPtr& cart);
    void putBack(const ClipPtr& rock, const ClipPtr& set, const InSet& place);
    void hideWhatTheFrameSays(const Clip& cart);

    ClipPtr m_play;
    ClipPtr m_panel;
    ClipPtr m_stars;
    ClipPtr m_countStar;
    ClipPtr m_confity;
    int m_set = 0;
    int m_sets = 0;
    int m_toDrop = 0;
    Scope m_hint{m_step};
};

} // namespace pipkinvale::stories
