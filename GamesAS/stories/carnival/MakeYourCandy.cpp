/*
 * Takes a candy machine through pouring, arming the switch and spinning, led by the frames of its
 * clips. Choosing a flavour starts a per-frame watch on the pouring clip; when that runs out the
 * switch can be tapped, and the tap starts a watch on the spinning clip, whose end brings the
 * confetti. Both watches share one scope, which is closed before another is added.
 */
#include "GamesAS/stories/carnival/MakeYourCandy.h"

#include "shell/shared/Global.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int machineReady = 2;
constexpr int switchOff = 1;
constexpr int switchOn = 2;
constexpr int plainFlavour = 1;
constexpr int chosenFlavour = 2;
constexpr const char* spinning = "comAnim";
constexpr const char* soundCue = "Sound";
constexpr Duration praiseDelay = 2500ms;

/// Stands on its last frame once it has come to the one before.
bool hasRunOut(Clip& animation)
{
    // Of 40 frames, 38 answers false, while 39 moves the clip on to 40 and answers true. The clip
    // is changed by a true answer, so this is more than a query.
    if (animation.currentFrame() < animation.totalFrames() - 1)
        return false;
    animation.gotoAndStop(animation.totalFrames());
    return true;
}

} // namespace

void MakeYourCandy::loadGame(const ClipPtr& story)
{
    layOut(story);
    for (const ClipPtr& flavour : story->clips("obj"))
        m_step.onTap(flavour, [this, flavour] { choose(flavour); });
}

void MakeYourCandy::layOut(const ClipPtr& story)
{
    const double width = Global::width(), height = Global::height();
    const ClipPtr machinery = story->child("AllObject");
    Utilities::fillScreen(machinery);

    const ClipPtr palette = story->child("pallete");
    Utilities::scalingHeight(palette, 1.01);
    // Needs the width after scaling: on a screen 1000 wide, a palette of 200 has its middle at
    // 900. The flavours below share this x.
    const double paletteMiddle = width - palette->width() / 2;
    palette->setPosition({paletteMiddle, height / 2});

    m_switch = story->child("button1");
    Utilities::scalingHeight(m_switch, 0.15);
    m_switch->setPosition({m_switch->width(), height - m_switch->height() / 4});
    m_switch->gotoAndStop(switchOff);

    m_switchArrow = story->child("tapArrow1");
    Utilities::scalingHeight(m_switchArrow, 0.15);
    m_switchArrow->setPosition({m_switch->x() + m_switch->width(), m_switch->y()});
    m_switchArrow->hide();
    m_switchArrow->setIgnoresPointer(true);

    m_flavourArrow = story->child("tapArrow");
    Utilities::scalingHeight(m_flavourArrow, 0.15);
    m_flavourArrow->setIgnoresPointer(true);
    m_flavourArrow->show();

    m_confetti = story->child("Confity");
    Utilities::scalingHeight(m_confetti, 1.01);
    m_confetti->hide();

    m_machine = machinery->child("machine");
    m_machine->gotoAndStop(machineReady);

    // k goes up after use, so at a height of 600 the flavours stand at 100, 200, 300 and so on; a
    // sixth would sit on the bottom edge.
    for (int k = 1; const ClipPtr& flavour : story->clips("obj")) {
        flavour->gotoAndStop(plainFlavour);
        Utilities::scalingHeight(flavour, 0.14);
        flavour->setPosition({paletteMiddle, k++ * height / 6});
    }
    // Looked at after the loop, since the arrow is set from the place that the loop gave this
    // flavour.
    const ClipPtr example = story->child("obj2");
    m_flavourArrow->setPosition(example->position() + Point{example->width() / 2, example->width() / 2});
}

void MakeYourCandy::choose(const ClipPtr& flavour)
{
    m_chosen = flavour;
    flavour->gotoAndStop(chosenFlavour);
    m_flavourArrow->hide();
    // A flavour's name is both a frame label of the machine and the name of the child that pours
    // there, so the machine moves first and the child is looked up after.
    m_machine->gotoAndStop(flavour->name());
    m_machine->child(flavour->name())->gotoAndPlay(1);
    // The flavours stay tappable, so another pour may be under way. Closing the scope leaves one
    // watch, for the flavour chosen last.
    m_watch.close();
    m_watch.everyFrame([this] { pour(); });
}

void MakeYourCandy::pour()
{
    if (m_machine->frameLabel() != m_chosen->name())
        return;
    const ClipPtr pouring = m_machine->child(m_chosen->name());
    if (pouring->frameLabel() == soundCue)
        play("CommonSounds/Sfx/flavour.mp3");
    if (!hasRunOut(*pouring))
        return;
    pouring->stop();
    m_watch.close();
    // The frame after a pouring frame has to carry the spinning label, or the switch is not armed.
    m_machine->nextFrame();
    if (m_machine->frameLabel() == spinning)
        arm();
}

void MakeYourCandy::arm()
{
    // Holds the spinning clip at its start until the switch is pressed.
    m_machine->child(spinning)->gotoAndStop(1);
    m_switchArrow->show();
    // A second flavour poured before the switch is pressed comes here again, and must not add a
    // second tap.
    if (!m_switchTap.isActive())
        m_switchTap = m_step.onTap(m_switch, [this] { pressSwitch(); });
}

void MakeYourCandy::pressSwitch()
{
    play("CommonSounds/Sfx/inductionswitch.mp3");
    m_switch->gotoAndStop(switchOn);
    // Choosing a flavour after arm() takes the machine off the spinning frame. A press then just
    // sounds and turns the switch, and its tap is kept for when that pour has ended.
    if (m_machine->frameLabel() != spinning)
        return;
    m_machine->child(spinning)->gotoAndPlay(1);
    play("CommonSounds/Sfx/cotton candy machine.mp3");
    m_switchArrow->hide();
    m_switchTap.cancel();
    m_watch.close();
    m_watch.everyFrame([this] { spin(); });
}

void MakeYourCandy::spin()
{
    if (m_machine->frameLabel() != spinning)
        return;
    const ClipPtr candy = m_machine->child(spinning);
    if (candy->frameLabel() == soundCue)
        // It outlasts the step, and may well be heard over the next scene.
        wholeStory().after(praiseDelay,
                           [&story = wholeStory()] { sounds().playSound(story, "CommonSounds/Sfx/Super Duper.mp3"); });
    if (!hasRunOut(*candy))
        return;
    candy->stop();
    m_chosen->gotoAndStop(plainFlavour);
    m_watch.close();
    celebrate();
}

void MakeYourCandy::celebrate()
{
    // layOut() only scaled and hid the confetti, so it gets its place here, in the middle of the
    // screen.
    m_confetti->setPosition(Global::at(0.5, 0.5));
    finishWithConfetti(m_confetti, {});
}

} // namespace pipkinvale::stories
