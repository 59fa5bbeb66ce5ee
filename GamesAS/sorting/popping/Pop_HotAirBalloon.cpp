#include "GamesAS/sorting/popping/Pop_HotAirBalloon.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "shell/shared/ContentMusic.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

constexpr double houseHeight = 0.7;
constexpr double tileHeight = 1.05;
/// Neighbouring tiles overlap by this many pixels, so that no seam shows.
constexpr double overlap = 3;

constexpr Duration reappearWait = 4000ms;
constexpr Duration slowDownWait = 3500ms;
/// When every balloon is gone.
constexpr Duration reappearWaitWhenAllGone = 2000ms;
constexpr Duration slowDownWaitWhenAllGone = 1500ms;
/// Two come back at once while more than this many are missing.
constexpr int manyMissing = 4;

constexpr int whole = 1;
constexpr int bursting = 2;
constexpr int rising = 1;
constexpr int sinking = 2;

const std::string burst = "CommonSounds/other sounds/BalloonBurst5.mp3";
constexpr std::array colorSndArray{"yellow", "pink", "red", "green", "purple", "blue"};

/// Puts `tile` directly above (-1) or below (+1) `next`, overlapping it a little.
void stack(const ClipPtr& tile, const ClipPtr& next, int side)
{
    tile->setY(next->y() + side * (next->height() / 2 + tile->height() / 2 - overlap));
}

} // namespace

void Pop_HotAirBalloon::setHome(const ClipPtr& clip, const std::string&)
{
    sounds().playBG(m_game, musicOf(*clip));
    m_house = clip->child("house");
    Utilities::layOut(m_house, houseHeight, Global::stageCenter());
    m_hand = m_house->child("tapHand");
    m_hand->setIgnoresPointer(true);
    m_monsters = m_house->child("monsters");
    m_monsters->gotoAndStop(rising);
    for (std::size_t i = 0; i < m_balloons.size(); ++i) {
        Balloon& balloon = m_balloons[i];
        balloon.clip = m_house->child("o" + std::to_string(i + 1));
        balloon.number = int(i) + 1;
        balloon.burst = std::make_unique<Scope>(m_game);
        balloon.clip->gotoAndStop(whole);
        balloon.clip->child("_star")->hide();
        m_game.onPress(balloon.clip, [this, &balloon] {
            if (!balloon.isMissing)
                popTheBallon(balloon);
        });
    }
    m_flight.rise(0);
    for (int i = 0; i < 3; ++i)
        m_sky[std::size_t(i)] = clip->child("sky" + std::to_string(i + 1));
    bgs();
    m_game.everyFrame([this] { EnterFrameFn(); });
    restartReappear(reappearWait);
}

void Pop_HotAirBalloon::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void Pop_HotAirBalloon::bgs()
{
    for (const ClipPtr& tile : m_sky) {
        Utilities::scalingHeight(tile, tileHeight);
        tile->setX(Global::width() / 2);
    }
    const auto& [sky1, sky2, sky3] = m_sky;
    sky2->setY(Global::height() / 2);
    sky1->setY(sky2->y() - (sky2->height() + sky1->height()) / 2);
    sky3->setY(sky2->y() + (sky2->height() + sky3->height()) / 2);
}

void Pop_HotAirBalloon::EnterFrameFn()
{
    const double move = m_skyTravel.step(m_flight.step());
    for (const ClipPtr& tile : m_sky)
        tile->setY(tile->y() + move);
    const auto& [sky1, sky2, sky3] = m_sky;
    const double height = Global::height();
    if (m_flight.isRising()) {
        const auto isEntering = [height](const ClipPtr& tile) { return tile->y() > 0 && tile->y() < height / 2; };
        if (isEntering(sky1))
            stack(sky3, sky1, -1);
        if (isEntering(sky3))
            stack(sky2, sky3, -1);
        if (isEntering(sky2))
            stack(sky1, sky2, -1);
    } else {
        if (sky3->y() < height)
            stack(sky1, sky3, 1);
        if (sky1->y() < height)
            stack(sky2, sky1, 1);
        if (sky2->y() < height)
            stack(sky3, sky2, 1);
    }
}

void Pop_HotAirBalloon::popTheBallon(Balloon& balloon)
{
    balloon.isMissing = true;
    m_poppedBalloons.push_back(&balloon);
    const int missing = int(m_poppedBalloons.size());
    if (missing == HouseFlight::balloons)
        startTimers(reappearWaitWhenAllGone, slowDownWaitWhenAllGone);
    else
        startTimers(reappearWait, slowDownWait);
    m_flight.fall(missing);

    balloon.burst->close();
    balloon.clip->gotoAndStop(bursting);
    const ClipPtr blast = balloon.clip->child("blast");
    blast->gotoAndPlay(1);
    whenFinished(*balloon.burst, blast, [&balloon] {
        balloon.clip->gotoAndStop(whole);
        balloon.clip->hide();
    });

    sounds().playSound(m_game, nameByZabrin(colorSndArray[std::size_t(balloon.number - 1)]));
    m_hand->gotoAndStop(1);
    m_hand->hide();
    playMonsters(sinking, {"second", "second2"});
    sounds().playSound(m_game, burst);
}

void Pop_HotAirBalloon::reappearBalloon()
{
    restartReappear(reappearWait);
    if (m_poppedBalloons.empty())
        return;
    bringBack(*m_poppedBalloons.front());
    if (int(m_poppedBalloons.size()) > manyMissing)
        bringBack(*m_poppedBalloons.front());
    m_flight.rise(int(m_poppedBalloons.size()));
    playMonsters(rising, {"first"});
}

void Pop_HotAirBalloon::bringBack(Balloon& balloon)
{
    m_poppedBalloons.pop_front();
    balloon.isMissing = false;
    balloon.burst->close();
    balloon.clip->gotoAndStop(whole);
    balloon.clip->show();
    const ClipPtr star = balloon.clip->child("_star");
    playThrough(*balloon.burst, star, [star] { hideAndRewind(star); });
}

void Pop_HotAirBalloon::startTimers(Duration reappear, Duration slowDown)
{
    restartReappear(reappear);
    restartSlowDown(slowDown);
}

void Pop_HotAirBalloon::restartReappear(Duration wait)
{
    m_reappearTimer.close();
    m_reappearTimer.after(wait, [this] { reappearBalloon(); });
}

void Pop_HotAirBalloon::restartSlowDown(Duration wait)
{
    m_slowDownTimer.close();
    m_slowDownTimer.after(wait, [this] {
        restartSlowDown(slowDownWait);
        m_flight.slowDown(int(m_poppedBalloons.size()));
    });
}

void Pop_HotAirBalloon::playMonsters(int frame, const std::vector<std::string>& acts)
{
    m_monsters->gotoAndStop(frame);
    for (const std::string& act : acts)
        m_monsters->child(act)->gotoAndPlay(1);
}

} // namespace pipkinvale::sorting
