/*
 * Plays the tent's timeline in stretches: awaitNail halts it and waits for a tap, nailTapped lets
 * it run, and checkStopLabel looks at each frame for the next halt or the end.
 */
#include "GamesAS/stories/camping/TentMaking.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {

void TentMaking::loadGame(const ClipPtr& story)
{
    m_tent = story->child("mainMovieClip");
    m_tent->gotoAndStop(1);
    Utilities::fillScreen(m_tent);
    hideAndRewind(m_tent->child("Confity"));
    awaitNail();
}

void TentMaking::awaitNail()
{
    m_stretch.close();
    m_tent->stop();
    // Lets a tap on the hint hand reach the nail.
    m_tent->child("tapHand")->setIgnoresPointer(true);
    m_stretch.onTap(m_tent->child("nail"), [this] { nailTapped(); });
}

void TentMaking::nailTapped()
{
    // Ends the tap listener, so tapping during a stretch does nothing.
    m_stretch.close();
    play("CommonSounds/Sfx/SfxHit5.mp3");
    m_tent->play();
    m_stretch.everyFrame([this] { checkStopLabel(); });
}

void TentMaking::checkStopLabel()
{
    if (m_tent->frameLabel() == "stop")
        return awaitNail();
    // The game ends one frame before the last: at 99 of 100.
    if (m_tent->currentFrame() != m_tent->totalFrames() - 1)
        return;
    m_stretch.close();
    m_tent->stop();
    finishWithConfetti(m_tent->child("Confity"));
}

} // namespace pipkinvale::stories
