#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "shell/shared/GameModule.h"

#include <map>

namespace pipkinvale::sorting {

/// What tells the two basket games apart.
struct BasketSortVariant {
    /// The frames of the content clip are levels, each laid out anew and played with all its objects, under the
    /// top banner. Otherwise one scene plays every round, with some of its objects.
    bool playsLevels = false;
    /// Praise, encouragement and the names of what was sorted, in English.
    bool speaks = false;
    std::string pickSound;
    std::string sortedSound;
    std::string victorySound;
};

BasketSortVariant fruitsAndVegetables();
BasketSortVariant shapes();

/// Objects wait in a tray at the top; the child drags each into the basket at the bottom that shows its kind. A
/// basket of another kind shakes, and the object glides home. Once all are sorted, confetti; then a new round deals
/// the baskets and the objects afresh.
class BasketSortGame : public GameModule {
public:
    BasketSortGame(Stage& stage, BasketSortVariant variant);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Basket {
        ClipPtr clip;
        int kind = 1;
        int nextSlot = 1;
        Point place;
    };

    void showLevel(int level);
    void layOutScene();
    void setUpRound();
    void setBaskets();
    void fillTray();
    void dealKinds(const std::vector<ClipPtr>& objects);
    void leaveSomeOut(std::vector<ClipPtr>& objects);
    void offerObjects();

    void showHint();
    void endHint();

    void pickUp(const ClipPtr& object);
    void judge(const ClipPtr& object);
    void sortInto(const ClipPtr& object, Basket& basket);
    void sayName(const ClipPtr& slot);
    void burstStar(const Basket& basket);
    void sendHome(const ClipPtr& object);
    void winRound();
    void nextRound();

    const BasketSortVariant m_variant;
    ClipPtr m_content;
    ClipPtr m_tray;
    ClipPtr m_hand;
    ClipPtr m_star;
    ClipPtr m_confetti;
    std::vector<Basket> m_baskets;
    /// Those still to be sorted, and where each was picked up last.
    std::vector<ClipPtr> m_waiting;
    std::map<const Node*, Point> m_pickedUpAt;
    int m_sortedCount = 0;
    int m_inPlayCount = 0;

    std::vector<int> m_levels;
    std::size_t m_levelIndex = 0;
    /// Where the objects of each level stood in its art, by level, in name order.
    std::map<int, std::vector<Point>> m_trayHomes;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_round{m_game};
    Scope m_presses{m_round};
    Scope m_hint{m_game};
    Scope m_nameVoice{m_game};
    Scope m_starBurst{m_game};
};

} // namespace pipkinvale::sorting
