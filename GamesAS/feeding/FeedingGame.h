#pragma once

#include "GamesAS/feeding/Item.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::feeding {

/// The child puts a food together from its pieces, hears its name, and feeds it to a monster that pops up for it.
class FeedingGame : public GameModule {
public:
    FeedingGame(Stage& stage, FeedingVariant variant);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void ReStartAfterVictory() override;
    void removeAllStuff() override;

    /// Sets out the pieces of the present item, for the child to put together.
    void dragAndDrop();

private:
    void chooseBackground(const Clip& content) const;
    void waitForTapOn(const ClipPtr& startScreen);

    /// Leaves the item, whatever it has got to, and starts the next.
    void resetDragDrop();

    // The steps of one item, in their order.
    void startGame();
    void popPiecesIn();
    void place(const Food::Piece& piece);
    /// The name has had its time: calls the monster.
    void fn_delay();
    void offerFood();
    /// The child has picked the food up.
    void onDownFeed();
    void refuseFood();
    void eatFood();
    void retreat();
    void countFeeding();

    /// Listens to one act of the monster, in place of the one before.
    void watch(const ClipPtr& act, Cues cues, Action then = {});
    void play(const std::string& sound);

    const Item& item() const { return m_items.at(m_randomNumber); }
    const Food& food() const { return item().food; }
    const Monster& monster() const { return item().monster; }

    const FeedingVariant m_variant;
    Scope m_item{m_game};
    Scope m_act{m_item};
    GameSounds m_sounds;
    std::map<int, Item> m_items;

    /// The item numbers in the order of play, and the place of the next one.
    std::vector<int> m_totalObjs;
    std::size_t m_objIndex = 0;
    /// The number of the present item.
    int m_randomNumber = 0;
    /// The pieces that have been placed.
    std::size_t m_correctDragDrop = 0;
    /// The feedings since the last victory.
    int m_mainCt = 0;
};

} // namespace pipkinvale::feeding
