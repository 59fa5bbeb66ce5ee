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
    void nextMonster();
    void restartMusic();
    void countMonster();

    void speak(int number) override;
    void onPress() override;
    void onComplete() override;

    OwnMusic m_music;
    /// Since the last victory clip.
    int m_monstersFinished = 0;
};

} // namespace pipkinvale::tracing
