#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "shell/shared/GameModule.h"

#include <array>
#include <set>

namespace platform {
class Scroller;
}

namespace pipkinvale::sorting {

/// Two places stand either side of a scrolling panel of pictures; the child drags each picture to the place of its
/// kind. Six right drops win the round, and the next one draws two kinds afresh.
class SortByCategory_Vehicles : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

    static constexpr int dropsToWin = 6;

private:
    void setBgs();
    void addScroll();
    void startGame();
    void fillArray();
    void hand_tutorial();
    void doTween();

    bool acceptsPress(const ClipPtr& item) const;
    void onDown(const ClipPtr& item);
    void onUp();
    void onRight(const ClipPtr& area);
    void checkIfObjectGoesOutOfStage(const ClipPtr& copy) const;
    void starAnimation(const ClipPtr& copy);
    void wrongTween();
    void shake(std::size_t area);
    void victoryAnimation();

    ClipPtr copyFor(const ClipPtr& item) const;
    static bool isPicture(const ClipPtr& item) { return item->nameContains("obj"); }

    ClipPtr m_clip;
    ClipPtr m_panel;
    ClipPtr m_mc;
    ClipPtr m_dummy;
    ClipPtr m_hand;
    ClipPtr m_dragHand;
    ClipPtr m_star;
    ClipPtr m_confetti;
    std::array<ClipPtr, 2> m_areas;
    std::vector<ClipPtr> m_pictures;
    std::vector<ClipPtr> m_copies;
    std::vector<std::string> m_bgCategories;

    /// The pictures not yet sorted in this round.
    std::set<ClipPtr> m_pressable;
    /// The copies standing in the places, which can be moved.
    std::set<ClipPtr> m_movableCopies;
    /// After the round's last right drop nothing takes a press until the next round.
    bool m_roundIsOver = false;
    bool m_isDragging = false;
    bool m_showHandTutorial = true;
    int m_correctCounter = 0;

    ClipPtr m_pressed;
    Point m_pressedAt;
    /// The copy whose sparkle plays; it can be moved once the sparkle is over.
    ClipPtr m_sparkling;

    std::shared_ptr<platform::Scroller> m_scroller;
    double m_scrollTop = 0;
    Scope m_hint{m_game};
    Scope m_dragHint{m_game};
    Scope m_drag{m_game};
    Scope m_sparkle{m_game};
    std::array<std::unique_ptr<Scope>, 2> m_shakes;
    RoundFrame m_rounds{m_game};
};

} // namespace pipkinvale::sorting
