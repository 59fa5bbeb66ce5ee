#pragma once

#include "GamesAS/kit/OwnMusic.h"
#include "GamesAS/tracing/dots/DotJoiningGame.h"

namespace pipkinvale::tracing {

/// Six monsters to join by dragging, with the victory clip after every third.
class JoinDotsGVMonster : public DotJoiningGame {
public:
    explicit JoinDotsGVMonster(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void ReStartAfterVictory() override;

private:
    /// Goes on to the next monster.
    void playMon();
    /// Silences everything, and starts the music from its beginning.
    void playbgInnerSound();
    void countMonster();

    void speak(int number) override;
    void onPress() override;
    void onComplete() override;

    OwnMusic m_bgInnerSnd;
    /// The monsters finished since the last victory clip.
    int m_mainCt = 0;
};

} // namespace pipkinvale::tracing
