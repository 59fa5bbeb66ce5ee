/*
 * Makes a house seem to fly by moving layers of scenery past it, while the child pops its
 * balloons. A pop makes the house sink and starts both timers afresh; the reappear timer brings
 * balloons back and turns the flight to rising, and the slow-down timer eases the sinking now and
 * then. `m_poppedBalloons` holds the missing balloons in the order of popping, and its size sets
 * the speed in `m_flight`, so a change to it has to be followed by `rise` or `fall`.
 */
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
/// The sky's colours pass at a sixteenth of the flight's pace, and change so little in a second that a step a second
/// looks like a drift.
constexpr double skyShare = 1.0 / 16;
constexpr int skyEvery = 24;
/// What is far off passes at a quarter of the pace, on the beat of what waits for a touch.
constexpr double farShare = 1.0 / 4;
constexpr int farEvery = 2;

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

std::array<ClipPtr, SkyStrip::tiles> tilesOf(const Clip& clip, const std::string& name)
{
    return {clip.child(name + "1"), clip.child(name + "2"), clip.child(name + "3")};
}

} // namespace

Pop_HotAirBalloon::Pop_HotAirBalloon(Stage& stage)
    : GameModule(stage), m_flight(Global::height()), m_sky(skyShare, skyEvery), m_far(farShare, farEvery)
{
}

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
    m_sky.lay(tilesOf(*clip, "sky"), tileHeight);
    m_far.lay(tilesOf(*clip, "far"), tileHeight);
    m_clouds.lay(tilesOf(*clip, "clouds"), tileHeight);
    m_game.everyFrame([this] { EnterFrameFn(); });
    // Runs from the start, though no balloon is missing yet; `reappearBalloon` then just starts
    // the next wait.
    restartReappear(reappearWait);
}

void Pop_HotAirBalloon::removeAllStuff()
{
    m_game.close();
    sounds().stopAllSounds();
}

void Pop_HotAirBalloon::EnterFrameFn()
{
    // Taken once a frame and shared by the layers, because each call during a slow-down uses up
    // one of its steps.
    const double move = m_flight.step();
    m_sky.pass(move);
    m_far.pass(move);
    m_clouds.pass(move);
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
    // The count includes this balloon. On a screen 1000 pixels high the top speed is 40 pixels a
    // frame, so one missing balloon gives 40 * (0.1 + 0.15) = 10 and six give 40 * 1.0 = 40.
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
    // Tested after the first return: six missing bring two back, five bring only one, and both
    // leave four.
    if (int(m_poppedBalloons.size()) > manyMissing)
        bringBack(*m_poppedBalloons.front());
    // With four still missing on that same screen, the house rises at 40 * (1 - 0.6) = 16 pixels a
    // frame.
    m_flight.rise(int(m_poppedBalloons.size()));
    playMonsters(rising, {"first"});
}

void Pop_HotAirBalloon::bringBack(Balloon& balloon)
{
    // Removes the front entry whichever balloon is passed, so the caller must pass the front one.
    m_poppedBalloons.pop_front();
    balloon.isMissing = false;
    // A burst still playing would hide the balloon again when it finished.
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
    // Ends the wait under way, so each pop puts the next return off by a full wait.
    m_reappearTimer.close();
    m_reappearTimer.after(wait, [this] { reappearBalloon(); });
}

// Once a pop has started it, this repeats by itself. While the house rises or no balloon is
// missing, `slowDown` changes nothing and only the timer goes on.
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
    // The frame is set first, because the acts are then looked up on it: `first` when rising,
    // `second` and `second2` when sinking.
    m_monsters->gotoAndStop(frame);
    for (const std::string& act : acts)
        m_monsters->child(act)->gotoAndPlay(1);
}

} // namespace pipkinvale::sorting
