#pragma once

#include "shell/shared/GameModule.h"

namespace pipkinvale::matching {

/// Six cards hold three pairs of pictures. They slide in, show their faces for a moment and turn over; the child
/// turns two at a time until every pair is found, and a new deal follows, without end.
class Puzzles_MemoryFlip : public GameModule {
public:
    using GameModule::GameModule;

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    // The steps of one game, in their order.
    void setGame();
    void setCards();
    void placeCards();
    void revealcards();
    void concealcards();
    void addListenertoCards();
    void flipopencard(const ClipPtr& card);
    void checkMatchingCards();
    void hiderightcards(const ClipPtr& first, const ClipPtr& second);
    void turnBackWrongCards(const ClipPtr& first, const ClipPtr& second);
    void endTry();
    void resetstarAnim();

    /// Plays the card on from its face, and stops it face down on frame 1.
    void turnBack(const ClipPtr& card, Action then = {});
    void shake(const ClipPtr& card);
    ClipPtr board(const std::string& path) const { return m_clip->child("maincards." + path); }

    /// A deal, from the slide-in to the star animation.
    Scope m_round{m_game};
    /// Closing it keeps every card from taking a tap.
    Scope m_taps{m_round};
    ClipPtr m_clip;
    std::vector<ClipPtr> m_cards;
    /// The cards turned in this try: none, one or two.
    std::vector<ClipPtr> m_matchingcard;
    int m_rightcounter = 0;
    int m_CountGames = 0;
};

} // namespace pipkinvale::matching
