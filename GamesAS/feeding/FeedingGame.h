#pragma once

#include "GamesAS/feeding/FeedingVariant.h"
#include "GamesAS/feeding/Food.h"
#include "GamesAS/feeding/Monster.h"
#include "GamesAS/kit/OwnMusic.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::feeding {

/// The child puts a food together from its pieces, hears its name, and feeds it to a monster that pops up for it.
class FeedingGame : public GameModule {
public:
    FeedingGame(Stage& stage, FeedingVariant variant);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void ReStartAfterVictory() override;
    void removeAllStuff() override;

private:
    /// The sound that each frame label cues.
    using Cues = std::map<std::string, std::string>;

    void layOut(const Clip& content) const;

    // The steps of one item, in their order.
    void startNextItem();
    void popPiecesIn();
    void place(const Food::Piece& piece);
    void callMonster();
    void offerFood();
    void holdFood();
    void refuseFood();
    void eatFood();
    void retreat();
    void countFeeding();

    /// Listens to one act of the monster, in place of the one before.
    void watch(const ClipPtr& act, Cues cues, Action then = {});
    void play(const std::string& sound);

    const Food& food() const { return m_foods[std::size_t(m_itemNumber)]; }
    std::size_t monsterNumber() const { return std::size_t(m_variant.monsterRule(m_itemNumber)); }
    const Monster& monster() const { return m_monsters[monsterNumber()]; }

    const FeedingVariant m_variant;
    Scope m_item{m_game};
    Scope m_act{m_item};
    OwnMusic m_music;
    std::vector<Food> m_foods;
    std::vector<Monster> m_monsters;

    std::vector<int> m_order;
    std::size_t m_nextInOrder = 0;
    int m_itemNumber = 0;
    std::size_t m_piecesPlaced = 0;
    int m_feedings = 0;
};

} // namespace pipkinvale::feeding
