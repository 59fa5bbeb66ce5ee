#include "GamesAS/stories/house/Digging.h"

namespace pipkinvale::stories {
namespace {

constexpr const char* digSound = "CommonSounds/Sfx/SfxSnowHit4.mp3";
/// How a spot looks once the one before it has been dug: marked out, ready for the spade.
constexpr int markedOut = 2;

} // namespace

void Digging::loadGame(const ClipPtr& story)
{
    m_site = setUpSite(story, "activity_mc");
    for (int i = 1; i <= steps; ++i) {
        m_spots.push_back(m_site->child("o" + std::to_string(i)));
        m_spots.back()->gotoAndStop(1);
    }
    m_spot = m_spots.front();
    listenForTaps();
}

void Digging::listenForTaps()
{
    // A tap anywhere digs: the spot need not be hit.
    m_tap = m_step.onTap(storyClip(), [this] { dig(); });
}

void Digging::dig()
{
    m_tap.cancel();
    m_site->child("hand")->hide();
    m_spot = m_spots[std::size_t(m_dug++)];
    m_spot->gotoAndPlay(1);
    moveBarOn();
    m_watch = m_step.everyFrame([this] { watchDigging(); });
    m_step.atFrame(m_spot, m_spot->totalFrames(), [this, spot = m_spot] { holeDug(spot); });
}

void Digging::watchDigging()
{
    if (m_spot->frameLabel() == "sound")
        play(digSound);
    if (barIsAtAStop()) {
        parkBar();
        if (isDone())
            m_watch.cancel();
    }
}

void Digging::holeDug(const ClipPtr& spot)
{
    if (spot->frameLabel() != "stop")
        return;
    spot->stop();
    if (m_dug < steps) {
        m_spots[std::size_t(m_dug)]->gotoAndStop(markedOut);
        listenForTaps();
    } else {
        finishWithVictory();
    }
}

} // namespace pipkinvale::stories
