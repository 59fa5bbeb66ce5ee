/*
 * Sends one reused bubble up the screen again and again, each time with the face that `m_cnt`
 * selects. `callset` starts a rise, to the tapping hand the first time and along a drawn lane
 * afterwards; a tap turns the rise into a burst, and a finished burst or a missed bubble leads
 * back to `callset`. Rise and burst share `m_flight`, so closing it ends whichever is running.
 */
#include "GamesAS/sorting/popping/PopTheABC.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Voices.h"
#include "GamesAS/sorting/popping/Lanes.h"
#include "shell/shared/ContentMusic.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

#include <cmath>

namespace pipkinvale::sorting {
namespace {

constexpr Duration riseTime = 7s;
constexpr Duration voiceDelay = 480ms;
constexpr double bubbleHeight = 0.6;
/// For a content clip of three children only: its background, its hand and its bubble.
constexpr double loneBubbleHeight = 0.7;
constexpr double burstHeight = 0.02;
/// The burst frame on which the face goes.
constexpr int faceGoes = 3;

const std::string pop = "SWFandMusic/Popping Games/Music/pop_abc.mp3";

} // namespace

std::string characterVoice(const std::string& suffix, int face)
{
    if (suffix == "Alphabets")
        return face >= 1 && face <= 26 ? voiceOf(std::string(1, char('A' + face - 1)) + " Tolsy") : std::string();
    // Faces 1 and 11 both give 0; face 2 gives 1 and face 10 gives 9.
    if (suffix == "Numbers")
        return numberByTolsy(face == 11 ? 0 : face - 1);
    return {};
}

void PopTheABC::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_categoryName = suffix;
    const ClipPtr bg = clip->child("bg");
    Utilities::fillScreen(bg);
    Utilities::stopOnAnyFrame(bg);
    for (const ClipPtr& bubble : clip->clips("bub")) {
        bubble->setPosition({Global::width() + bubble->width(), Global::height() + bubble->height()});
        hideAndRewind(bubble->child("blast"));
        bubble->child("blast")->setIgnoresPointer(true);
    }
    m_bubble = clip->child("bub2_27");
    Utilities::scalingHeight(m_bubble, clip->childCount() == 3 ? loneBubbleHeight : bubbleHeight);
    m_bubble->show();
    m_noOfFrames = m_bubble->child("bub")->totalFrames();
    m_game.onPress(m_bubble, [this] {
        if (m_takesTaps)
            popBub();
    });
    m_hand = clip->child("tapHand");
    callset();
    sounds().playBG(m_game, musicOf(*clip));
    m_hand->hide();
    m_hand->setIgnoresPointer(true);
}

void PopTheABC::removeAllStuff()
{
    sounds().stopAllSounds();
    m_game.close();
    // Null until `setHome` has run.
    if (m_hand)
        m_hand->hide();
    m_takesTaps = false;
}

void PopTheABC::callset()
{
    // `m_cnt` counts bursts from 0 while frames count from 1: with 26 faces, the 26th burst makes
    // it 26, which goes back to 0 and so to frame 1.
    if (m_cnt >= m_noOfFrames)
        m_cnt = 0;
    m_bubble->child("bub")->gotoAndStop(m_cnt + 1);
    if (m_isFirst) {
        m_isFirst = false;
        handAnimation();
    } else {
        setLanes();
    }
}

void PopTheABC::handAnimation()
{
    m_bubble->setPosition({Global::width() / 2, Global::height() + m_bubble->height() / 2});
    m_bubble->show();
    bringToMiddle(m_flight, m_bubble, m_hand, [this] { m_takesTaps = true; });
}

void PopTheABC::setLanes()
{
    // `m_rNo` is an index from 0 and `drawAnother` counts from 1, hence the shift both ways. It
    // starts at 0, the centre where the first bubble waited, so the first draw gives 2 or 3: the
    // left or the right lane.
    m_rNo = drawAnother(dice(), m_rNo + 1, int(laneFractions.size())) - 1;
    const double height = m_bubble->height();
    m_bubble->child("bub")->show();
    // On a whole pixel across, so that the bubbles of every lane share the pixels kept of them.
    m_bubble->setPosition(
        {std::round(laneFractions[std::size_t(m_rNo)] * Global::width()), Global::height() + height / 2});
    m_bubble->show();
    m_takesTaps = true;
    m_flight.tween(m_bubble, riseTime).y(-height).then([this] {
        m_flight.close();
        callset();
    });
}

void PopTheABC::popBub()
{
    m_takesTaps = false;
    // Read now, because the bubble may already carry its next face when the voice starts.
    const int face = m_bubble->child("bub")->currentFrame();
    m_flight.close();
    const ClipPtr blast = m_bubble->child("blast");
    blast->show();
    blast->gotoAndStop(1);
    blast->scaleToHeight(burstHeight * Global::height());
    blast->gotoAndPlay(1);
    m_flight.everyFrame([this] { popComplete(); });

    sounds().playSound(m_game, pop);
    // Waits on `m_game`, not on `m_flight`: the end of the burst closes `m_flight` and would drop
    // a voice still to come.
    m_game.after(voiceDelay, [this, face] {
        if (const std::string voice = characterVoice(m_categoryName, face); !voice.empty())
            sounds().playSound(m_game, voice);
    });
    m_hand->hide();
    ++m_cnt;
}

void PopTheABC::popComplete()
{
    const ClipPtr blast = m_bubble->child("blast");
    const int frame = blast->currentFrame();
    // A blast of 12 frames hides the bubble at frame 6; one with an odd count skips this step.
    if (blast->totalFrames() % 2 == 0 && frame == blast->totalFrames() / 2)
        m_bubble->hide();
    if (frame == faceGoes)
        m_bubble->child("bub")->hide();
    if (blast->isOnLastFrame()) {
        blast->gotoAndStop(1);
        m_flight.close();
        blast->hide();
        callset();
    }
}

} // namespace pipkinvale::sorting
