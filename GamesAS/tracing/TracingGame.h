#pragma once

#include "GamesAS/tracing/ItemTracing.h"
#include "shell/shared/GameModule.h"

namespace pipkinvale::tracing {

/// The child traces letters, numbers or shapes, one to each frame of the content clip, round and round. Each is named
/// aloud and celebrated, and comes with another character, fill and background than the one before.
class TracingGame : public GameModule {
public:
    TracingGame(Stage& stage, TracingVariant variant);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void ReStartAfterVictory() override;
    void removeAllStuff() override;

private:
    void fitBackground() const;
    void fitItem(const ClipPtr& letter) const;

    // The steps of one item, in their order.
    void startGame();
    void announceItem();
    /// Says the name once more, after the last food.
    void playSoundOnDelay();
    void celebrate();
    void countTowardsVictory();
    void showNextItem();

    /// Chooses the next item's background, to suit the present pair.
    void select_bg();
    void moveOn();

    /// The pair of the present item.
    const Pair& selectedCharMaskCombination() const;
    int itemNumber() const;
    int nextItemNumber() const { return m_content->isOnLastFrame() ? 1 : itemNumber() + 1; }
    ClipPtr backgrounds() const { return m_content->child("NormalBGContainer"); }
    ClipPtr successAnim() const { return m_content->child("letter.successAnim"); }

    const TracingVariant m_variant;
    Scope m_item{m_game};
    GameSounds m_sounds;
    ClipPtr m_content;
    std::optional<ItemTracing> m_tracing;

    /// The pairs in the order of play.
    PairTable m_charMaskSelectedArr;
    BackgroundChoice m_backgroundChoice;
    int m_nextNormalBG = 1;
    /// The items shown so far, skipped ones and the present one included.
    int m_adder = 1;
    /// The items traced since the last victory.
    int m_mainCt = 0;
};

} // namespace pipkinvale::tracing
