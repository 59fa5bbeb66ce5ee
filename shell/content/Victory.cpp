/*
 * Plays one of three celebration clips at random and runs the caller's action at its last frame.
 * m_ended doubles as the sign that a celebration is under way, from the request on, so it must not
 * be given an empty action. m_scope holds the clip, its taps and its frame callbacks, and closing
 * it ends them together.
 */
#include "shell/content/Victory.h"

#include "platform/audio/Mixer.h"
#include "shell/ShellClips.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

#include <utility>

namespace pipkinvale {
namespace {

constexpr int victoryClips = 3;

void hideOnceBurst(const ClipPtr& bubble)
{
    const ClipPtr burst = bubble && bubble->isVisible() ? bubble->find("mc2.mc3") : nullptr;
    // Of 12 frames, this acts on the 11th: the burst is set to the last and its bubble hidden,
    // after which the visibility check above skips it.
    if (!burst || burst->currentFrame() != burst->totalFrames() - 1)
        return;
    burst->gotoAndStop(burst->totalFrames());
    bubble->gotoAndStop(1);
    bubble->hide();
}

} // namespace

void Victory::VictoryAnimation(Action ended)
{
    if (isRunning())
        return;
    m_ended = std::move(ended);
    const std::string name = "VictoryAnimation/SWF/victory" + std::to_string(dice().range(1, victoryClips));
    // The game is still in the call that asked, and may start sounds that the celebration must silence.
    m_scope.soon([this, name] {
        if (const ClipPtr clip = openShellClip(m_scope, name))
            onVictoryLoaded(clip);
        else
            removeVictoryAnim();
    });
}

void Victory::removeVictoryAnim()
{
    m_scope.close();
    m_ended = nullptr;
}

void Victory::onVictoryLoaded(const ClipPtr& clip)
{
    const ClipPtr party = clip->child("bgameover");
    clip->setName("victory");
    m_scope.attach(clip, stage().handle());
    Utilities::fillScreen(party);
    party->gotoAndPlay(1);
    m_scope.atFrame(party, party->totalFrames(), [this] { LastFrameOfVictory(); });
    for (const ClipPtr& bubble : party->clips("mc"))
        release(bubble);
    m_scope.everyFrame([party] { hideOnceBurst(party->find("mc1")); });

    sounds().stopAllSounds();
    mixer().play(m_scope, "CommonSounds/y_activities/victorySound.mp3");
}

void Victory::release(const ClipPtr& bubble)
{
    bubble->gotoAndPlay(1);
    bubble->child("mc2")->gotoAndPlay(1);
    const ClipPtr burst = bubble->child("mc2.mc3");
    burst->gotoAndStop(1);
    // The burst waits on frame 1 for the tap, and further taps on the same bubble do nothing.
    m_scope.onTap(bubble, m_scope.once<>([this, burst] { popBubbles(burst); }));
}

void Victory::popBubbles(const ClipPtr& burst)
{
    burst->gotoAndPlay(1);
    sounds().playSound(m_scope, "CommonSounds/other sounds/BubbleBurst1.mp3");
}

void Victory::LastFrameOfVictory()
{
    // Moved out first, since removeVictoryAnim clears m_ended. The action then runs with isRunning
    // false and may ask for another celebration.
    const Action ended = std::move(m_ended);
    removeVictoryAnim();
    ended();
}

} // namespace pipkinvale
