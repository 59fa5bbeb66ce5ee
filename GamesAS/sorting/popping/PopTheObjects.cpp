/*
 * Streams a pool of reused objects across the screen, with the direction, size and burst that the
 * flow and the chosen kind set. A tutorial object comes first and stands outside the pool; the end
 * of its burst calls `startStream`, which starts the spawning and the movement. `spawnObjects`
 * takes the pool in turn and puts objects on the moving list; they leave it when tapped, if their
 * kind stops then, at the end of a burst or beyond the far edge. A burst runs in the object's own
 * scope, so it can be ended without touching the rest of the game.
 */
#include "GamesAS/sorting/popping/PopTheObjects.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/ContentMusic.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

constexpr Duration spawnEvery = 1500ms;
constexpr Duration voiceDelay = 350ms;
constexpr Duration burstFade = 1500ms;
/// Of the screen's height, every frame.
constexpr double speedPerFrame = 0.017;
/// Where an object that no one tapped leaves the screen for good, in screen heights from the edge that it heads for.
constexpr double beyondEdge = 0.5;
const Point parked{1.5, 1.5};

} // namespace

PopTheObjects::PopTheObjects(Stage& stage, Flow flow) : GameModule(stage), m_flow(std::move(flow)) {}

void PopTheObjects::setHome(const ClipPtr& clip, const std::string& suffix)
{
    // Set before the pool and the tutorial object, since `setUp` reads it for both.
    m_kind = &m_flow.kindOf(suffix);
    const ClipPtr bg = clip->child("bg");
    Utilities::fillScreen(bg);
    Utilities::stopOnAnyFrame(bg);
    m_hand = clip->child("tapHand");
    m_hand->hide();
    collectPool(*clip);
    m_tutorial = {.clip = clip->child("tutorialMc"), .isTutorial = true, .burst = std::make_unique<Scope>(m_game)};
    m_game.onPress(m_tutorial.clip, [this] {
        if (m_tutorial.takesTaps)
            popBub(m_tutorial);
    });
    handAnimation();
    sounds().playBG(m_game, musicOf(*clip));
}

void PopTheObjects::removeAllStuff()
{
    m_game.close();
    if (m_hand)
        m_hand->hide();
    sounds().stopAllSounds();
}

void PopTheObjects::collectPool(const Clip& content)
{
    for (const ClipPtr& clip : content.clips("bub")) {
        m_setHolder.push_back({.clip = clip, .burst = std::make_unique<Scope>(m_game)});
        Popper& popper = m_setHolder.back();
        setUp(popper);
        clip->setPosition(Global::at(parked.x, parked.y));
        // Spare faces stay out of the draw: 8 frames with 1 spare leave faces 1 to 7. The count
        // never falls below 1, the lowest frame.
        m_noOfFrames = std::max(1, clip->child("bub")->totalFrames() - m_flow.spareFaces);
    }
    // A second loop, because the handlers keep references into the vector, and adding to it could
    // move its elements. For the same reason nothing may be added later.
    for (Popper& popper : m_setHolder)
        m_game.onPress(popper.clip, [this, &popper] {
            if (popper.takesTaps)
                popBub(popper);
        });
}

void PopTheObjects::setUp(Popper& popper)
{
    hideAndRewind(popper.clip->child("blast"));
    if (m_kind->height > 0)
        Utilities::scalingHeight(popper.clip, m_kind->height);
}

void PopTheObjects::handAnimation()
{
    const ClipPtr& object = m_tutorial.clip;
    const double drawnHeight = object->height();
    object->setPosition({Global::width() / 2, m_flow.direction < 0 ? Global::height() + drawnHeight : -drawnHeight});
    setUp(m_tutorial);
    object->child("bub")->gotoAndStop(1);
    object->show();
    bringToMiddle(m_game, object, m_hand, [this] { m_tutorial.takesTaps = true; });
}

void PopTheObjects::popBub(Popper& popper)
{
    m_hand->hide();
    popper.takesTaps = false;
    // Locks the whole pool; `popComplete` unlocks it.
    if (m_flow.oneBurstAtATime)
        for (Popper& other : m_setHolder)
            other.takesTaps = false;
    if (m_kind->stopsWhenTapped)
        leaveMovingList(popper.clip);

    const ClipPtr face = popper.clip->child("bub");
    const ClipPtr blast = popper.clip->child("blast");
    const int frame = face->currentFrame();
    // Copied now, because the object may show another face by the time the voice is due.
    const std::string label = face->frameLabel();
    Scope& burst = *popper.burst;
    burst.close();
    face->hide();
    blast->setAlpha(1);
    if (m_flow.burst == Burst::Fading) {
        showAndPlay(blast);
        burst.tween(blast, burstFade).fadeTo(0);
        // The blast's own frames decide when the burst ends, not the fade.
        whenFinished(burst, blast, [this, &popper, blast, label] {
            blast->gotoAndStop(blast->totalFrames() - 1);
            popComplete(popper, label);
        });
    } else {
        blast->show();
        // The blast takes the same frame number as the face, and `anima` is looked up only once
        // that frame is set.
        blast->gotoAndStop(frame);
        const ClipPtr splash = blast->child("anima");
        splash->gotoAndPlay(1);
        whenFinished(burst, splash, [this, &popper, splash, label] {
            splash->gotoAndStop(splash->totalFrames() - 1);
            popComplete(popper, label);
        });
    }

    if (const std::string sound = m_kind->tapSound(frame); !sound.empty())
        sounds().playSound(m_game, sound);
    if (m_flow.voiceAfterTap)
        m_game.after(voiceDelay, [this, label] {
            if (const std::string voice = m_kind->voice(label); !voice.empty())
                sounds().playSound(m_game, voice);
        });
}

void PopTheObjects::popComplete(Popper& popper, const std::string& label)
{
    const ClipPtr& clip = popper.clip;
    clip->child("blast")->hide();
    clip->hide();
    clip->setPosition({Global::width() + clip->width(), Global::height() + clip->height()});
    // An object that stopped at the tap has left the list already; erasing it again changes
    // nothing.
    leaveMovingList(clip);
    if (m_flow.oneBurstAtATime)
        for (Popper& other : m_setHolder)
            other.takesTaps = true;
    if (!m_flow.voiceAfterTap)
        if (const std::string voice = m_kind->voice(label); !voice.empty())
            sounds().playSound(m_game, voice);
    // Happens once, as nothing lets the tutorial object take taps again after its own tap.
    if (popper.isTutorial)
        startStream();
}

void PopTheObjects::startStream()
{
    // On a screen 1000 pixels high this is 17 pixels a frame.
    m_speed = speedPerFrame * Global::height();
    spawnObjects();
    m_game.every(spawnEvery, [this] { spawnObjects(); });
    m_game.everyFrame([this] { movingBubble(); });
}

void PopTheObjects::spawnObjects()
{
    if (m_setHolder.empty())
        return;
    if (m_objectsCounter == m_setHolder.size())
        m_objectsCounter = 0;
    m_frameNumber = drawAnother(dice(), m_frameNumber, m_noOfFrames);
    const double lane = m_lanes.deal(dice()) * Global::width();

    Popper& popper = m_setHolder[m_objectsCounter++];
    // Drops what an earlier burst left waiting, which could otherwise hide the object on its new
    // way.
    popper.burst->close();
    const ClipPtr& clip = popper.clip;
    const ClipPtr face = clip->child("bub");
    face->gotoAndStop(m_frameNumber);
    face->show();
    const double halfHeight = clip->height() / 2;
    clip->setPosition({lane, m_flow.direction < 0 ? Global::height() + halfHeight : -halfHeight});
    clip->show();
    const ClipPtr blast = clip->child("blast");
    blast->setAlpha(1);
    blast->hide();
    // An object can come up again while it is still listed. A second entry would move it twice on
    // each frame.
    if (!isMoving(clip))
        m_objArrNew.push_back(clip);
    // With one burst at a time, the end of the tutorial burst has already unlocked the pool, and
    // unlocking here would let this object be tapped during another's burst.
    if (!m_flow.oneBurstAtATime)
        popper.takesTaps = true;
}

void PopTheObjects::movingBubble()
{
    const double height = Global::height();
    // Walks over a copy, since `leaveMovingList` erases from the list itself.
    for (const ClipPtr& clip : std::vector(m_objArrNew)) {
        clip->setY(clip->y() + m_flow.direction * m_speed);
        const bool gone =
            m_flow.direction < 0 ? clip->y() <= -beyondEdge * height : clip->y() >= (1 + beyondEdge) * height;
        if (gone) {
            clip->hide();
            leaveMovingList(clip);
        }
    }
}

void PopTheObjects::leaveMovingList(const ClipPtr& clip)
{
    std::erase(m_objArrNew, clip);
}

bool PopTheObjects::isMoving(const ClipPtr& clip) const
{
    return std::ranges::find(m_objArrNew, clip) != m_objArrNew.end();
}

} // namespace pipkinvale::sorting
