/*
 * Takes each bed from Open through Closed to Asleep. Dragging the zip steps the blanket's timeline
 * to its end, closeBag then swaps the zip's listener for a tap on the dinosaur, and sendToSleep
 * ends the game once no bed is left awake. The beds may be handled in any order, and the hints
 * share m_hint, which clearHints empties before a new action.
 */
#include "GamesAS/stories/camping/dinoSleep.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::stories {
namespace {

constexpr int framesPerPull = 2;
constexpr int asleep = 2;

constexpr int zipHandSlides = 14;
/// A fraction of the screen's height, taken in the bag's own units.
constexpr double zipHandWay = 0.3;
constexpr int faceHandFades = 13;
constexpr Duration hintTime = 1s;

} // namespace

void dinoSleep::loadGame(const ClipPtr& story)
{
    m_tent = story->child("mainMovieClip");
    Utilities::fillScreen(m_tent);
    hideAndRewind(m_tent->child("Confity"));
    for (const ClipPtr& group : m_tent->clips("dino"))
        m_beds.push_back({group});
    // The callbacks keep references to the beds, so m_beds has to be complete before this loop.
    for (Bed& bed : m_beds) {
        bed.group->child("blanket")->gotoAndStop(1);
        bed.group->child("dino")->gotoAndStop(1);
        bed.zipPress = m_step.onPress(bed.group->child("blanket.zip"), [this, &bed] { takeZip(bed); });
    }

    // This hand is part of the first bed's blanket, so the zip hint points at that bed only.
    m_zipHand = m_tent->child("dino1.blanket.tapHand2");
    m_faceHand = m_tent->child("tapHand");
    for (const ClipPtr& hand : {m_zipHand, m_faceHand}) {
        hand->raise();
        hand->setIgnoresPointer(true);
    }
    clearHints();
    showZipHint();
}

void dinoSleep::takeZip(Bed& bed)
{
    clearHints();
    m_zipping.close();
    m_zipping.on(bed.group->child("blanket.zip"), Touch::Move, [this, &bed] { pullZip(bed); });
    m_zipping.onRelease([this] { m_zipping.close(); });
}

void dinoSleep::pullZip(Bed& bed)
{
    const ClipPtr bag = bed.group->child("blanket");
    const int frame = bag->currentFrame() + framesPerPull;
    // Each move adds two frames, whatever its direction. With "closed" at 20, frame 17 goes to 19,
    // but 18 reaches 20 and jumps to the last frame.
    bag->gotoAndStop(frame >= bag->frameOf("closed") ? bag->totalFrames() : frame);
    if (bag->isOnLastFrame())
        closeBag(bed);
}

void dinoSleep::closeBag(Bed& bed)
{
    m_zipping.close();
    bed.state = Bed::State::Closed;
    bed.zipPress.cancel();
    bed.group->child("blanket.zip")->stop();
    m_step.onTap(bed.group->child("dino"), m_step.once<>([this, &bed] { sendToSleep(bed); }));
    showFadingFaceHint(bed);
}

void dinoSleep::sendToSleep(Bed& bed)
{
    clearHints();
    // Set before the search below, which would otherwise find this very bed and never see the last
    // one.
    bed.state = Bed::State::Asleep;
    bed.group->child("dino")->gotoAndStop(asleep);

    const auto awake = std::ranges::find_if(m_beds, [](const Bed& any) { return any.state != Bed::State::Asleep; });
    const bool isLast = awake == m_beds.end();
    Playback chime;
    // Does nothing by default, so that the callback below can call it without a test.
    Action afterDozingOff = [] {};
    if (isLast)
        afterDozingOff = m_step.once<>([this] { finishWithConfetti(m_tent->child("Confity")); });
    else
        chime.onEnd = m_step.once<>([this] { snore(); });
    mixer().play(wholeStory(), "ExtraSounds/SfxWindChime1.mp3", chime);

    const ClipPtr sleeper = bed.group->child("dino.d");
    // Going back to "sleep" keeps the sleeper breathing in a loop; `once` keeps the ending from
    // running again should the last frame be reached again.
    m_step.atFrame(sleeper, sleeper->totalFrames(), [sleeper, afterDozingOff] {
        sleeper->gotoAndPlay("sleep");
        afterDozingOff();
    });
    // `awake` may be dereferenced only when isLast is false, as it is the end iterator otherwise.
    if (!isLast && awake->state == Bed::State::Closed)
        showFaceHint(*awake);
}

void dinoSleep::snore()
{
    mixer().play(m_step, "ExtraSounds/SnoringLow1.mp3", {.times = Playback::forever});
}

void dinoSleep::showZipHint()
{
    m_zipHand->setPosition(m_zipHand->parent()->child("zip")->position());
    showAndPlay(m_zipHand);
    m_hint.atFrame(m_zipHand, zipHandSlides, [this] {
        m_zipHand->stop();
        m_hint.tween(m_zipHand, hintTime)
            .y(m_zipHand->y() - zipHandWay * Global::height())
            .onBeat(hintBeat)
            .then([this] { showZipHint(); });
    });
}

void dinoSleep::showFaceHint(const Bed& bed)
{
    m_faceHand->setPosition(bed.group->position() - Point{bed.group->width() / 8, bed.group->height() / 4});
    // An earlier fading hint may have left the hand transparent.
    m_faceHand->setAlpha(1);
    showAndPlay(m_faceHand);
}

void dinoSleep::showFadingFaceHint(const Bed& bed)
{
    showFaceHint(bed);
    m_hint.atFrame(m_faceHand, faceHandFades, [this, &bed] {
        m_faceHand->gotoAndStop(faceHandFades - 1);
        m_hint.tween(m_faceHand, hintTime).fadeTo(0).onBeat(hintBeat).then([this, &bed] { showFadingFaceHint(bed); });
    });
}

void dinoSleep::clearHints()
{
    // Closed before the hands are hidden, so that no pending hint shows them again.
    m_hint.close();
    hideAndRewind(m_zipHand);
    hideAndRewind(m_faceHand);
}

} // namespace pipkinvale::stories
