/*
 * Makes a pencil chat in a loop. startTalking picks a talk, onEnter follows it frame by frame and
 * plays the voices that its labels cue, and animalSoundLoop rests for one to three seconds before
 * the next. Closing m_chat ends the talk or the pause, whichever is running. appearAs has to come
 * before startTalking, because it sets the crayon name by which the other methods find the child
 * to play.
 */
#include "GamesAS/coloring/TalkingPencil.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::coloring {
namespace {

constexpr int restFrame = 1;
constexpr int firstTalk = 2;
constexpr double widthOfScreen = 0.3;

} // namespace

TalkingPencil::TalkingPencil(Scope& owner, ClipPtr clip, std::string voiceFolder)
    : m_clip(std::move(clip)), m_voiceFolder(std::move(voiceFolder)), m_life(owner)
{
    m_clip->gotoAndStop(restFrame);
    Utilities::scalingwidth(m_clip, widthOfScreen);
    m_fullScale = m_clip->scaleX();
}

void TalkingPencil::appearAs(const std::string& crayon)
{
    m_colourSelected = crayon;
    stopTalking();
    m_clip->show();
    m_clip->setScale(0);
    m_life.tween(m_clip, 500ms).scaleTo(m_fullScale);
}

void TalkingPencil::startTalking()
{
    const int lastTalk = m_clip->totalFrames();
    int talk = 0;
    // Draws again while the talk repeats the last one; with a single talk frame that would never
    // end, hence the second condition.
    do
        talk = dice().range(firstTalk, lastTalk);
    while (talk == m_previousRandomValue && lastTalk > firstTalk);
    m_previousRandomValue = talk;

    showFrame(talk);
    m_chat.close();
    m_chat.everyFrame([this] { onEnter(); });
}

void TalkingPencil::stopTalking()
{
    m_voice.stop();
    m_chat.close();
    showFrame(restFrame);
}

void TalkingPencil::showFrame(int frame)
{
    m_clip->gotoAndStop(frame);
    for (const ClipPtr& colour : m_clip->clips())
        hideAndRewind(colour);
    showAndPlay(m_clip->child(m_colourSelected));
}

void TalkingPencil::onEnter()
{
    const ClipPtr talker = m_clip->child(m_colourSelected);
    const std::string& label = talker->frameLabel();
    // The name follows the last underscore: both "PS_hello" and "PS_2_hello" play "hello.mp3".
    if (label.starts_with("PS_"))
        m_voice = mixer().play(m_life, m_voiceFolder + label.substr(label.rfind('_') + 1) + ".mp3");
    if (talker->currentFrame() >= talker->totalFrames() - 1)
        animalSoundLoop();
}

void TalkingPencil::animalSoundLoop()
{
    m_chat.close();
    showFrame(restFrame);
    m_chat.after(dice().range(1, 3) * 1s, [this] { startTalking(); });
}

} // namespace pipkinvale::coloring
