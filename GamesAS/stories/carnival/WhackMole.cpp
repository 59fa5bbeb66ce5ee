/*
 * Plays a round over a pool of moles not yet hit. popUp() shuffles the pool and raises the first;
 * if its idle animation runs out the pool is shuffled again, and if it is tapped hit() removes it
 * and raises the next, until none are left. The pool's front and m_isUp together tell which mole
 * may be hit, so they have to change in step.
 */
#include "GamesAS/stories/carnival/WhackMole.h"

#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::stories {
namespace {

constexpr int inHole = 1;
constexpr int hitFrame = 2;
constexpr int afterHit = 3;

} // namespace

void WhackMole::loadGame(const ClipPtr& story)
{
    m_field = story->child("mainMovieClip");
    Utilities::fillScreen(m_field);
    m_field->child("star")->gotoAndStop(1);
    const ClipPtr confetti = story->child("Confity");
    const Point place = confetti->position();
    Utilities::scalingHeight(confetti, 1.01);
    // Puts back the position read before scaling, so the confetti keeps its drawn place.
    confetti->setPosition(place);
    confetti->hide();

    for (const ClipPtr& mole : m_field->clips("whack")) {
        mole->gotoAndStop(inHole);
        mole->child("idle")->gotoAndStop(1);
        m_taps[mole.get()] = m_step.onTap(mole, [this, mole] { hit(mole); });
        m_moles.push_back(mole);
    }
    m_pool = m_moles;
    m_step.everyFrame([this] { everyFrame(); });
    popUp();
}

void WhackMole::popUp()
{
    // A mole that was missed is still in the pool, so it may come up twice running.
    dice().shuffle(m_pool);
    const ClipPtr& mole = m_pool.front();
    mole->gotoAndStop(inHole);
    mole->child("idle")->gotoAndPlay(1);
    m_isUp = true;
}

void WhackMole::hit(const ClipPtr& mole)
{
    if (!m_isUp || m_pool.front() != mole)
        return;
    mole->gotoAndStop(hitFrame);
    mole->child("tap")->gotoAndPlay(1);
    play("CommonSounds/boing/boing hit.mp3");
    m_taps[mole.get()].cancel();
    m_pool.erase(m_pool.begin());
    m_isUp = false;
    // Frame 1 stands for no hits, so the first hit shows frame 2.
    m_field->child("star")->gotoAndStop(++m_hits + 1);
    // popUp() reads the pool's front and must not run on an empty pool.
    if (!m_pool.empty())
        return popUp();
    finishWithConfetti(storyClip()->child("Confity"), {});
}

void WhackMole::everyFrame()
{
    if (m_isUp) {
        const ClipPtr idle = m_pool.front()->child("idle");
        if (idle->isOnLastFrame()) {
            idle->gotoAndStop(1);
            m_isUp = false;
            popUp();
        }
    }
    // Goes through all the moles, because one that was hit has left the pool while its "tap"
    // animation still plays.
    for (const ClipPtr& mole : m_moles)
        if (mole->currentFrame() == hitFrame && mole->child("tap")->isOnLastFrame()) {
            mole->child("tap")->gotoAndStop(1);
            mole->gotoAndStop(afterHit);
        }
}

} // namespace pipkinvale::stories
