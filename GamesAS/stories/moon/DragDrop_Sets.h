#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// Counting in sets: the things of one set after another are carried to their places, and each place counts what
/// has come to it.
class DragDrop_Sets : public StoryMiniGame {
    struct Held {
        ClipPtr thing;
        ClipPtr set;
        int depth = 0;
        Point position;
        double scale = 1;
    };

    void loadGame(const ClipPtr& story) override;
    void placePanel();
    void loopHint(Point home, Point target);
    void readyNextSet();
    void arm(const ClipPtr& thing);
    void lift(const ClipPtr& thing);
    void drop();
    void arrive(const ClipPtr& target);
    void putBack();
    void hideWhatTheFrameSays(const Clip& target);

    ClipPtr m_play;
    ClipPtr m_panel;
    ClipPtr m_stars;
    ClipPtr m_countStar;
    ClipPtr m_hand;
    ClipPtr m_confity;
    int m_set = 0;
    int m_sets = 0;
    int m_toDrop = 0;
    Held m_held;
    Scope m_hint{m_step};
    Scope m_dragging{m_step};
};

} // namespace pipkinvale::stories
