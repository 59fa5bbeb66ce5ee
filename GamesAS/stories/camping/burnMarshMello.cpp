/*
 * Roasts marshmallows by playing each stick's timeline while it is held over the fire. A press
 * leads to onDown, which sets up the drag, the fire test and the watch for the last frame under
 * m_held; either a release or that last frame ends them all through glideHome. A stick let go
 * early can be picked up again, while a roasted one is counted once it is home.
 */
#include "GamesAS/stories/camping/burnMarshMello.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Game.h"

namespace pipkinvale::stories {
namespace {

/// On this frame the hint hand has pressed, and sets off for the fire.
constexpr int handPressed = 13;
constexpr Duration hintGlideTime = 1s;
constexpr Duration hintRest = 1s;
constexpr Duration wayHome = 500ms;

} // namespace

void burnMarshMello::loadGame(const ClipPtr& story)
{
    m_camp = story->child("mainMovieClip");
    Utilities::fillScreen(m_camp);
    hideAndRewind(m_camp->child("Confity"));
    for (const ClipPtr& clip : m_camp->clips("ma")) {
        clip->gotoAndStop(1);
        clip->child("marsh")->gotoAndStop(1);
        m_sticks.push_back({clip, clip->position()});
    }
    // A second loop, because the listeners keep references into m_sticks, and these would dangle
    // if the vector grew afterwards.
    for (Stick& stick : m_sticks)
        AddListener(stick);
    showHint();
    // The crackle stays for the rest of the evening.
    sounds().playBG(wholeStory(), "CommonSounds/other sounds/fire_Flames.mp3");
}

void burnMarshMello::showHint()
{
    const ClipPtr hand = m_camp->child("tapHand");
    hand->setPosition(m_camp->child("ma3")->position());
    showAndPlay(hand);
    m_hint.atFrame(hand, handPressed, [this, hand] {
        hand->gotoAndStop(1);
        m_hint.tween(hand, hintGlideTime).moveTo(m_camp->child("fireObj")->position()).onBeat(hintBeat).then([this] {
            // The hint repeats itself until onDown closes m_hint.
            m_hint.after(hintRest, [this] { showHint(); });
        });
    });
}

void burnMarshMello::AddListener(Stick& stick)
{
    if (!stick.clip->isOnLastFrame())
        stick.press = m_step.onPress(stick.clip, [this, &stick] { onDown(stick); });
}

void burnMarshMello::onDown(Stick& stick)
{
    // The stick let go last becomes pressable at once, without waiting for its glide to end.
    if (m_lastReleased)
        AddListener(*m_lastReleased);
    m_hint.close();
    hideAndRewind(m_camp->child("tapHand"));
    play("CommonSounds/other sounds/tonugueclickup.mp3");

    // The stick may have been caught on its way home, and that glide would pull against the drag.
    killTweens(*stick.clip);
    m_held.drag(stick.clip, [this, &stick] { onUp(stick); });
    m_held.onMove([this, &stick] { onMove(stick); });
    m_held.atFrame(stick.clip, stick.clip->totalFrames(), [this, &stick] { at_last_frame(stick); });
}

void burnMarshMello::onMove(const Stick& stick)
{
    // Play and stop last until the next move, so a stick held still over the fire goes on
    // roasting.
    if (!stick.clip->child("marsh")->hitTestObject(*m_camp->child("fireObj"))) {
        stick.clip->stop();
        m_sizzle.stop();
        return;
    }
    stick.clip->play();
    // Without this test every move over the fire would start the sound again.
    if (!m_sizzle.isPlaying())
        m_sizzle = mixer().play(wholeStory(), "ExtraSounds/FireIgnition1.mp3");
}

void burnMarshMello::onUp(Stick& stick)
{
    m_lastReleased = &stick;
    glideHome(stick).then([this, &stick] { AddListener(stick); });
}

void burnMarshMello::at_last_frame(const Stick& stick)
{
    play("CommonSounds/Sfx/Sfx4.mp3");
    glideHome(stick).then([this] {
        // Counting on arrival holds the confetti back until the last stick is home.
        if (++m_roastedAndHome == m_sticks.size())
            finishWithConfetti(m_camp->child("Confity"));
    });
}

Tween burnMarshMello::glideHome(const Stick& stick)
{
    m_held.close();
    // Keeps the stick from being pressed in flight until AddListener arms it again.
    stick.press.cancel();
    stick.clip->stop();
    return m_step.tween(stick.clip, wayHome).moveTo(stick.home);
}

} // namespace pipkinvale::stories
