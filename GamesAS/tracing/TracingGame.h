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
    void playSoundOnDelay();
    void celebrate();
    void countTowardsVictory();
    void showNextItem();

    /// Chooses the next item's background, to suit the present pair.
    void select_bg();
    void moveOn();

    int itemNumber() const;
    int nextItemNumber() const { return m_content->isOnLastFrame() ? 1 : itemNumber() + 1; }
    const Pair& pair() const { return m_pairs[std::size_t(m_itemsLeftBehind) % m_pairs.size()]; }
    ClipPtr backgrounds() const { return m_content->child("NormalBGContainer"); }
    ClipPtr successAnim() const { return m_content->child("letter.successAnim"); }

    const TracingVariant m_variant;
    Scope m_item{m_game};
    GameSounds m_sounds;
    ClipPtr m_content;
    std::optional<ItemTracing> m_tracing;

    PairTable m_pairs;
    BackgroundChoice m_backgroundChoice;
    int m_nextBackground = 1;
    /// Traced or skipped.
    int m_itemsLeftBehind = 0;
    int m_tracedSinceVictory = 0;
};

} // namespace pipkinvale::tracing
