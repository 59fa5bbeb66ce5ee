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
    void startPicture();
    void layOut() const;
    void slideHand();
    void pulseNextDot();
    void playCue(const std::string& label);
    void endPicture();

    void speak(int number) override;
    void onDrag() override;
    void onJoin(Join how) override;
    void onComplete() override;

    std::string pictureKey() const;

    DotSet m_set;
    ClipPtr m_background;
    ClipPtr m_hand;
    Scope m_pulse{m_picture};
    bool m_isPulsing = false;
    /// Finished and skipped alike.
    int m_picturesPlayed = 0;
};

} // namespace pipkinvale::tracing
