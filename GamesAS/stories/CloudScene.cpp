/*
 * Fills the screen with a thought cloud's picture, plays its animation once, and finishes the step
 * when the cloud is tapped.
 */
#include "GamesAS/stories/CloudScene.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {

void CloudScene::loadGame(const ClipPtr& story)
{
    const ClipPtr picture = m_kind.picture ? story->child(m_kind.picture) : sceneOf(*story);
    // A hand drawn over the cloud would otherwise take the taps meant for it.
    if (const ClipPtr hand = picture->find("hand"))
        hand->setIgnoresPointer(true);
    Utilities::fillScreen(picture);

    const ClipPtr animation = m_kind.playsWholePicture ? picture : picture->child(m_kind.cloud);
    playThrough(m_step, animation, [] {});

    const auto addClickListener = [this, picture] { m_step.onTap(picture->child(m_kind.cloud), [this] { finish(); }); };
    // For an animation of 40 frames, `atRest` gives frame 40. A value of 1 listens at once, with
    // no frame to wait for.
    const int tapFrame = m_kind.tappableFrom == CloudKind::atRest ? animation->totalFrames() : m_kind.tappableFrom;
    if (tapFrame == 1)
        addClickListener();
    else
        m_step.atFrame(animation, tapFrame, addClickListener);
}

} // namespace pipkinvale::stories
