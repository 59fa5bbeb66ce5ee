#pragma once

#include "GamesAS/tracing/dots/DotJoiningGame.h"
#include "GamesAS/tracing/dots/DotSets.h"

namespace pipkinvale::tracing {

/// Dot joining in one of the picture sets, by drags or taps, with a hint hand and a pulsing next dot.
class Puzzles_ConnecttheDots : public DotJoiningGame {
public:
    explicit Puzzles_ConnecttheDots(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& subcat) override;

private:
    /// Starts the picture whose turn it is.
    void strtGame();
    void layOut() const;
    void slideHand();
    /// Makes the next dot pulse, unless it does already.
    void tweenAnim();
    void playCue(const std::string& label);
    void OnClickNextBtn();
    /// Ends the picture. The next one starts after the chance of an advert.
    void reset();

    void speak(int number) override;
    void onDrag() override;
    void onJoin(Join how) override;
    void onComplete() override;

    std::string pictureKey() const;

    DotSet m_set;
    ClipPtr m_background;
    ClipPtr m_hand;
    /// Closing it gives the pulsing dot its size back.
    Scope m_pulse{m_picture};
    /// The pulse itself.
    Tween m_tweenBgOut;
    /// The pictures played, finished and skipped alike.
    int m_CountGames = 0;
};

} // namespace pipkinvale::tracing
