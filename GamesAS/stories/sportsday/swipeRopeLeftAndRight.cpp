#include "GamesAS/stories/sportsday/swipeRopeLeftAndRight.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int swipesToSnap = 3;

enum Pose { Start = 1, PullingLeft, PullingRight, Snapping };

} // namespace

void swipeRopeLeftAndRight::loadGame(const ClipPtr& story)
{
    m_whole = story->child("whole");
    m_whole->child("swipeArrow")->setIgnoresPointer(true);
    Utilities::fillScreen(m_whole);
    m_whole->gotoAndStop(1);
    m_characters = m_whole->child("characters");
    m_characters->gotoAndStop(Start);
    // Swipes come from the same touch points as every press, so nothing else on the stage goes deaf.
    m_swipes = m_step.onSwipe([this](int direction) { pull(direction); });
    m_frames = m_step.everyFrame([this] { onFrame(); });
}

void swipeRopeLeftAndRight::pull(int direction)
{
    const ClipPtr arrow = m_whole->child("swipeArrow");
    arrow->stop();
    arrow->hide();
    ++counter;
    if (counter == swipesToSnap) {
        // Heard no more, so the count cannot pass the snap before the rope breaks.
        m_swipes.cancel();
        return;
    }
    play("SWFandMusic/StoryGames/Music/tugofwarpull.mp3");
    const int pose = direction > 0 ? PullingRight : direction < 0 ? PullingLeft : m_characters->currentFrame();
    // The same pull again goes on holding; a new one plays from its start.
    if (pose != m_characters->currentFrame())
        m_characters->gotoAndStop(pose);
}

void swipeRopeLeftAndRight::onFrame()
{
    holdPull(PullingRight, "towardsRight");
    holdPull(PullingLeft, "towardsLeft");
    if (counter == swipesToSnap && m_characters->currentFrame() != Snapping)
        m_characters->gotoAndStop(Snapping);
    if (m_characters->currentFrame() != Snapping)
        return;
    const ClipPtr snap = m_characters->child("ropeBreakAnim");
    if (snap->frameLabel() == "ropeBreak")
        play("SWFandMusic/StoryGames/Music/ropebreak.mp3");
    if (snap->currentFrame() >= snap->totalFrames() - 1) {
        snap->stop();
        m_frames.cancel();
        finishWithVictory();
    }
}

void swipeRopeLeftAndRight::holdPull(int pose, const char* animation)
{
    if (m_characters->currentFrame() != pose)
        return;
    const ClipPtr pulling = m_characters->child(animation);
    if (pulling->isOnLastFrame())
        pulling->stop();
}

} // namespace pipkinvale::stories
