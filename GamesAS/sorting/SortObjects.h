#pragma once

#include "GamesAS/kit/RoundFrame.h"
#include "shell/shared/GameModule.h"

#include <map>

namespace pipkinvale::sorting {

/// The child drags each object of a level onto the container that belongs to it: by the tag that the container
/// wears, or, in the size mode, each object into the one container of its size. The levels are the frames of one
/// clip, played in a shuffled order that comes round again.
class SortObjects : public GameModule {
public:
    explicit SortObjects(Stage& stage) : GameModule(stage) {}

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Pair {
        ClipPtr container;
        ClipPtr object;
    };

    bool sortsBySize() const { return m_category == "Size"; }
    void setGame();
    void placeObjects();
    void offerObjects();
    void showHint();
    void pickUp(const ClipPtr& object);
    void judge(const ClipPtr& object);
    bool belongs(const ClipPtr& object, const ClipPtr& container) const;
    void finishLevel();

    std::string m_category;
    ClipPtr m_level;
    ClipPtr m_confetti;
    std::vector<int> m_order;
    std::size_t m_place = 0;
    std::vector<Pair> m_pairs;
    /// Where each object of each level stands in the art.
    std::map<int, std::vector<Point>> m_artPlaces;
    std::map<const Node*, Point> m_pickedUpAt;
    int m_filled = 0;
    bool m_hintDue = true;

    RoundFrame m_rounds{m_game};
    Scope m_round{m_game};
    Scope m_presses{m_round};
    Scope m_hint{m_round};
};

} // namespace pipkinvale::sorting
