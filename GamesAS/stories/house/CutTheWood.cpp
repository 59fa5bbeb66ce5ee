/*
 * Saws a row of logs, with the log's own timeline setting the pace. bringLog() starts it, the
 * per-frame watch rests it at "wood", a saw dropped on it sends it to "cutting", and "stop" ends
 * the cut and brings either the next log or the victory. The progress bar moves on when a cut
 * starts and is parked when it ends, before isDone() is asked.
 */
#include "GamesAS/stories/house/CutTheWood.h"

namespace pipkinvale::stories {
namespace {

constexpr const char* sawingSound = "CommonSounds/Sfx/Woodcutter.mp3";

} // namespace

void CutTheWood::loadGame(const ClipPtr& story)
{
    m_site = setUpSite(story, "mc");
    m_saw = m_site->child("obj");
    m_log = m_site->child("target1");
    m_home = m_saw->position();
    bringLog();
}

void CutTheWood::bringLog()
{
    m_saw->setPosition(m_home);
    m_saw->gotoAndStop(Resting);
    m_log->gotoAndPlay(1);
    m_watch = m_step.everyFrame([this] { watchLog(); });
    listenToSaw();
}

void CutTheWood::listenToSaw()
{
    m_press = m_step.onPress(m_saw, [this] { takeSaw(); });
}

void CutTheWood::takeSaw()
{
    play(pickUpSound);
    m_site->child("hand_mc")->hide();
    m_saw->gotoAndStop(Held);
    m_saw->raise();
    m_step.drag(m_saw, [this] { dropSaw(); });
}

void CutTheWood::dropSaw()
{
    // A miss leaves the press active, so the saw can be taken up again at once.
    if (!m_saw->hitTestObject(*m_log)) {
        m_saw->setPosition(m_home);
        m_saw->gotoAndStop(Resting);
        return;
    }
    // A log that is still rolling in is cut where it is.
    m_log->gotoAndPlay("cutting");
    // The saw must not be dragged off while it cuts; logCut() listens to it again.
    m_press.cancel();
    m_saw->gotoAndStop(Sawing);
    moveBarOn();
    play(sawingSound);
}

void CutTheWood::watchLog()
{
    if (m_log->frameLabel() == "wood")
        m_log->stop();
    else if (m_log->frameLabel() == "stop")
        logCut();
}

void CutTheWood::logCut()
{
    m_log->stop();
    parkBar();
    listenToSaw();
    if (isDone()) {
        // The saw still answers, but no more logs come and nothing more is counted.
        m_watch.cancel();
        finishWithVictory();
    } else {
        bringLog();
    }
}

} // namespace pipkinvale::stories
