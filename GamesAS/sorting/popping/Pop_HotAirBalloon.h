#pragma once

#include "GamesAS/sorting/popping/HouseFlight.h"
#include "GamesAS/sorting/popping/SkyStrip.h"
#include "shell/shared/GameModule.h"
#include "shell/shared/Global.h"

#include <array>
#include <deque>

namespace pipkinvale::sorting {

/// A house flies on six balloons through an endless sky: the near clouds pass at the pace of the flight, what is
/// further off more slowly, and the sky's colours slowest of all. Each balloon that the child pops says its colour and
/// makes the house sink; a while after the last pop the balloons come back, one by one, and the house rises again.
class Pop_HotAirBalloon : public GameModule {
public:
    explicit Pop_HotAirBalloon(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Balloon {
        ClipPtr clip;
        /// 1 to 6, from its name: it says the colour of that number.
        int number = 0;
        bool isMissing = false;
        std::unique_ptr<Scope> burst;
    };

    void EnterFrameFn();
    void popTheBallon(Balloon& balloon);
    void reappearBalloon();
    void bringBack(Balloon& balloon);
    void startTimers(Duration reappear, Duration slowDown);
    void restartReappear(Duration wait);
    void restartSlowDown(Duration wait);
    void playMonsters(int frame, const std::vector<std::string>& acts);

    HouseFlight m_flight;
    ClipPtr m_house;
    ClipPtr m_hand;
    ClipPtr m_monsters;
    SkyStrip m_sky;
    SkyStrip m_far;
    SkyStrip m_clouds;
    std::array<Balloon, HouseFlight::balloons> m_balloons;
    /// The missing ones, the first popped first.
    std::deque<Balloon*> m_poppedBalloons;
    Scope m_reappearTimer{m_game};
    Scope m_slowDownTimer{m_game};
};

} // namespace pipkinvale::sorting
