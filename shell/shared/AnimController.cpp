/*
 * Plays clips in steps of several frames, with one running animation for each clip id; a second
 * request for a running clip is ignored.
 */
#include "shell/shared/AnimController.h"

namespace pipkinvale {

void AnimController::fastForward(Scope& owner, const ClipPtr& clip, Action done, Stepping stepping)
{
    auto& anims = current().m_anims;
    // Clears entries whose owner has ended them, or their clips could not be started again.
    std::erase_if(anims, [](const auto& anim) { return !anim.second.isActive(); });
    if (anims.contains(clip->id()))
        return;

    if (stepping.stopAtFrame == 0)
        stepping.stopAtFrame = clip->totalFrames() - 1;
    clip->gotoAndStop(1);
    anims[clip->id()] = owner.everyFrame([clip, stepping, done = std::move(done)]() mutable {
        // With 10 frames, a step of 2 and the default stop at 9, a round shows 3, 5, 7 and 9.
        clip->gotoAndStop(clip->currentFrame() + stepping.step);
        if (clip->currentFrame() < stepping.stopAtFrame)
            return;
        if (--stepping.times > 0) {
            clip->gotoAndStop(1);
            return;
        }
        // Frees the clip's entry first, so that the callback may start the same clip again.
        stopClip(clip);
        if (done)
            done();
    });
}

void AnimController::stopClip(const ClipPtr& clip)
{
    clip->stop();
    if (const auto anim = current().m_anims.extract(clip->id()))
        anim.mapped().cancel();
}

} // namespace pipkinvale
