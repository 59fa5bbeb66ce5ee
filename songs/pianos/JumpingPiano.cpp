/*
 * A key press plays a note and sends an animal through launch(), jump(), the top, fall() and the
 * bottom, where the end of each tween calls the next step. A den's `out` is set from launch to
 * landing, its `flight` is the tween that moves the animal, and `isHeld` keeps key presses from
 * moving it while a finger does. On the first visit the lesson halts this path at the top until
 * the animal is touched.
 */
#include "songs/pianos/JumpingPiano.h"

#include "GamesAS/kit/ClipWatch.h"
#include "platform/data/Strings.h"
#include "platform/storage/Store.h"
#include "shell/shared/Game.h"
#include "songs/pianos/JumpRules.h"
#include "songs/pianos/Keyboard.h"

#include <cmath>

namespace pipkinvale::pianos {
namespace {

/// The keyboard is as high as it would be on a screen of this shape; wider ones only stretch it.
constexpr double narrowestScreen = 1024.0 / 768;
// Fractions of the screen's height.
constexpr double keyboardOverhang = 5.0 / 640;
constexpr double handHeight = 143.25 / 640;

constexpr Duration fallTime = 1500ms;
constexpr Duration zoomTime = 500ms;

} // namespace

JumpingPiano::JumpingPiano(Stage& stage, PianoVariant variant)
    : GameModule(stage), m_variant(std::move(variant)), m_music(m_game), m_dens(std::size_t(m_variant.pianoKeyNum))
{
    // Sized once here and not again: the touch handlers keep references to the dens, and `out`
    // points into their animals.
    for (Den& den : m_dens)
        den.animals.resize(std::size_t(m_variant.animalsPerKey));
}

void JumpingPiano::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    m_piano = clip->child("piano");
    m_hand = clip->child("hand_exp");
    clip->gotoAndStop(1);
    Utilities::fillScreen(clip->child("bg"));
    layOutKeyboard();
    armKeys(m_game, m_piano, m_variant.pianoKeyNum, [this](int key) { key_pressed(key); });
    for (const ClipPtr& animal : clip->clips("anim"))
        houseAnimal(animal);
    // Raised once the animals are in place, so that addBelowTop() later puts an animal behind the
    // keyboard.
    m_piano->raise();
    beginLesson();
    m_music.setPath(musicOf(*clip));
    m_music.play();
}

void JumpingPiano::layOutKeyboard()
{
    Utilities::scalingwidth(m_piano, m_variant.keyboardWidth);
    // At 1024 by 768 the factor is 1; at 1920 by 1080 it is 4 / 3 * 1080 / 1920 = 0.75.
    m_piano->setScaleY(m_piano->scaleY() * narrowestScreen * Global::height() / Global::width());
    m_piano->setPosition(Global::at(0.5, 1 + keyboardOverhang) - Point{0, m_piano->height() / 2});
}

/// Its instance name tells where it belongs: "anim3_2_dog" is the second animal of the third key.
void JumpingPiano::houseAnimal(const ClipPtr& clip)
{
    const std::vector<std::string> fields = split(clip->name(), "_");
    // Only the last character counts, so keys and animals are numbered with a single digit.
    const int key = fields.at(0).back() - '0';
    const int number = fields.at(1).back() - '0';
    // With five animals per key, "anim3_2_dog" gets (3 - 1) * 5 + 2 - 1 = 11.
    const auto index = std::size_t((key - 1) * m_variant.animalsPerKey + number - 1);

    hideAndRewind(clip);
    Utilities::scalingwidth(clip, m_variant.animalWidth);
    clip->setPosition(keyOf(m_piano, key)->toStage({}));
    if (const ClipPtr sizeBox = clip->find("alphaMC")) {
        sizeBox->setAlpha(0);
        sizeBox->setIgnoresPointer(true);
    }

    Den& den = m_dens.at(std::size_t(key - 1));
    den.animals.at(std::size_t(number - 1)) = {
        .clip = clip,
        .name = fields.at(2),
        .callPath = index < m_variant.animSoundArr.size() ? m_variant.animSoundArr[index] : "",
        .layoutScale = clip->scaleX(),
    };
    m_game.on(clip, Touch::FingerOver, [this, &den] { zoomInTheAnimal(den); });
    m_game.on(clip, Touch::FingerOut, [this, &den, clip] {
        // A finger that still rests where an earlier animal was has no hold on this one.
        if (den.isHeld && den.out->clip == clip)
            zoomOutTheAnimal(den);
    });
}

void JumpingPiano::beginLesson()
{
    m_hand->hide();
    Store& memory = store("WasAnimalPianoOpened");
    if (memory.has("wasOpenedBefore"))
        return;
    // Noted as the lesson begins, so it isn't offered again even if it is left unfinished.
    memory.set("wasOpenedBefore", true);
    m_lesson = Lesson::AwaitsKey;
}

void JumpingPiano::key_pressed(int key)
{
    playNote(key);
    // The keys still sound, but no second animal joins the one waiting under the hand.
    if (m_lesson == Lesson::AwaitsTouch)
        return;
    if (m_lesson == Lesson::AwaitsKey)
        m_lesson = Lesson::AwaitsTouch;

    Den& den = m_dens[std::size_t(key - 1)];
    if (!den.out)
        launch(den);
    // An animal already out jumps again from where it is, even in mid-fall.
    if (!den.isHeld)
        jump(den);
}

void JumpingPiano::playNote(int key)
{
    const std::vector<std::string>& notes = m_variant.keySoundArr;
    const bool followsMelody = m_variant.notes == PianoVariant::Notes::Melody;
    // With 30 notes, the 31st press has 30 behind it, and 30 % 30 starts the tune over.
    mixer().play(m_game, notes[followsMelody ? m_notesPlayed % notes.size() : std::size_t(key - 1)]);
    ++m_notesPlayed;
}

void JumpingPiano::launch(Den& den)
{
    std::vector<std::string> names, lastPicks;
    for (const Animal& animal : den.animals)
        names.push_back(animal.name);
    for (const Den& any : m_dens)
        lastPicks.push_back(any.lastPick);

    // The picks of all keys are avoided, not just this one's, so twins behind different keys
    // seldom show up together.
    den.out = &den.animals[pickAnimal(names, lastPicks, dice())];
    den.lastPick = den.out->name;
    m_clip->addBelowTop(den.out->clip);
    showAndPlay(den.out->clip);
}

void JumpingPiano::jump(Den& den)
{
    const ClipPtr clip = den.out->clip;
    const Jump plan = planJump(clip->y(), clip->height(), Global::height(), dice());
    // On whole pixels: near the top the figure slows to less than a pixel a frame, and a frame in which it has not
    // gone a whole pixel, nor changed its pose, paints nothing.
    const auto rise = [clip, from = clip->y(), to = plan.top](double t) {
        clip->setY(std::round(std::lerp(from, to, t)));
    };
    // Ends the rise or fall still under way, which would otherwise pull at the same y.
    den.flight.cancel();
    // It shoots up, and then all but hovers.
    den.flight =
        m_game.tween(plan.time, rise).ease(Ease::ExpoOut).then([this, &den] { at_top_of_trajectory_lite(den); });
}

void JumpingPiano::at_top_of_trajectory_lite(Den& den)
{
    // During the lesson the animal stays up, and the hand is laid over it instead.
    if (m_lesson == Lesson::Learnt) {
        fall(den);
        return;
    }
    Utilities::layOut(m_hand, handHeight, den.out->clip->position());
    m_hand->show();
    m_hand->raise();
}

void JumpingPiano::fall(Den& den)
{
    const ClipPtr clip = den.out->clip;
    // On whole pixels, as it rose: it leaves the top slowly.
    const auto drop = [clip, from = clip->y(), to = m_piano->y()](double t) {
        clip->setY(std::round(std::lerp(from, to, t)));
    };
    den.flight =
        m_game.tween(fallTime, drop).ease(Ease::QuadIn).then([this, &den] { at_bottom_of_trajectory_lite(den); });
}

void JumpingPiano::at_bottom_of_trajectory_lite(Den& den)
{
    hideAndRewind(den.out->clip);
    // With nothing out, the next press on this key launches a fresh pick.
    den.out = nullptr;
    if (!m_variant.remembersLastPick)
        den.lastPick.clear();
}

void JumpingPiano::zoomInTheAnimal(Den& den)
{
    if (den.isHeld)
        return;
    if (m_lesson != Lesson::Learnt) {
        m_lesson = Lesson::Learnt;
        m_hand->hide();
        // The hand may have been raised above the piano. At the back it leaves the piano on top
        // again, as addBelowTop() needs.
        m_clip->addAt(m_hand, 0);
    }
    Animal& animal = *den.out;
    den.isHeld = true;
    // Without this the flight would carry on under the finger and end in a fall.
    den.flight.cancel();
    m_clip->addBelowTop(animal.clip);
    zoom(animal, m_variant.heldZoom);
    // A call still sounding from an earlier hold isn't doubled.
    if (!animal.callPath.empty() && !animal.call.isPlaying())
        animal.call = mixer().play(m_game, animal.callPath);
}

void JumpingPiano::zoomOutTheAnimal(Den& den)
{
    den.isHeld = false;
    zoom(*den.out, 1);
    // The fall starts at once and outlasts the shrinking, 1500ms against 500ms.
    fall(den);
}

void JumpingPiano::zoom(const Animal& animal, double factor)
{
    // Scaled from the layout size and not the present one, so grabbing an animal again halfway
    // through a zoom doesn't add up.
    m_game.tween(animal.clip, zoomTime).scaleTo(animal.layoutScale * factor).ease(Ease::QuintOut);
}

} // namespace pipkinvale::pianos
