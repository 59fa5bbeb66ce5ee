/*
 * Sets up a scrolling run and fills a meter from the fruits tapped in it. loadGame sorts the
 * story's clips by name into ground strips and fruits and hands both rows to ScrollAndCollect,
 * which calls collect for a tapped fruit. collect hides the fruit, flies its copy to the meter and
 * moves the meter on, while checkMeter looks at the meter each frame and ends the run when it is
 * full.
 */
#include "GamesAS/stories/sportsday/collectFruits.h"

#include "GamesAS/kit/StripRow.h"
#include "shell/shared/Global.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

// frameTracker starts at the same 20, so the taps ask for meter frames 20, 40, 60 and so on.
constexpr int framesPerFruit = 20;
/// Between the fruits of the row, as a fraction of the screen's width.
constexpr double fruitGap = 0.35;
constexpr Duration flight = 1s;

} // namespace

void collectFruits::loadGame(const ClipPtr& story)
{
    const double W = Global::width(), H = Global::height();
    const ClipPtr sky = story->child("sky");
    Utilities::scalingwidth(sky, 1.01);
    sky->setPosition({});

    std::vector<ClipPtr> strips;
    ScrollRow fruits{{}, 0.5, [W](const Clip& last, const Clip& back) {
                         return Point{last.x() + fruitGap * W, back.y()};
                     }};
    // The first fruit waits at the screen's right edge, the next at 1.35 and 1.7 widths.
    Point ptGarbage{W, 0.8 * H};
    for (const ClipPtr& clip : story->clips()) {
        if (clip->nameContains("bg")) {
            Utilities::scalingHeight(clip, 1.01);
            strips.push_back(clip);
        }
        if (!clip->nameContains("garbage"))
            continue;
        clip->gotoAndStop(1);
        Utilities::scalingHeight(clip, 0.15);
        // A copy gets the fruit's size and first frame but no place in the row; collect positions
        // it when its fruit is tapped.
        if (clip->nameContains("copy"))
            continue;
        clip->setPosition(ptGarbage);
        fruits.clips.push_back(clip);
        ptGarbage.x += fruitGap * W;
    }
    for (const ClipPtr& fruit : fruits.clips)
        fruit->gotoAndPlay(1);
    ScrollRow ground = StripRow{.first = {0.4 * W, H / 2}, .goneAt = 0.6}.layOut(std::move(strips));

    m_tapHand = story->child("tapHand");
    Utilities::scalingHeight(m_tapHand, 0.1);
    m_tapHand->setIgnoresPointer(true);
    // Has to follow the loop above, which gives garbage3 its place. The hand then scrolls as
    // scenery.
    m_tapHand->setPosition(story->child("garbage3")->position());
    m_characters = story->child("characters");
    Utilities::layOut(m_characters, 0.5, Global::at(0.45, 0.6));
    m_meter = story->child("meter");
    m_meter->gotoAndStop(1);
    Utilities::layOut(m_meter, 0.1, Global::at(0.8, 0.08));

    m_run = std::make_unique<ScrollAndCollect>(
        m_step, ScrollAndCollect::Settings{.speed = int(W / 100),
                                           .scenery = {std::move(ground), {{m_tapHand}}},
                                           .items = fruits,
                                           .onTap = [this](const ClipPtr& fruit) { collect(fruit); }});
    m_run->start();
    m_frames = m_step.everyFrame([this] { checkMeter(); });
}

void collectFruits::collect(const ClipPtr& fruit)
{
    m_tapHand->gotoAndStop(1);
    m_tapHand->hide();
    // It goes on in the row, unseen, and never comes back.
    m_run->stopListening(fruit);
    fruit->hide();
    // The copy is found by name: garbage3 needs a clip called garbage3copy.
    const ClipPtr copy = storyClip()->child(fruit->name() + "copy");
    copy->setPosition(fruit->position());
    play("CommonSounds/Sfx/SfxWindChime4.mp3");
    // Capped so that the meter lands exactly on its last frame, which checkMeter waits for. With
    // 90 frames, the fifth tap would ask for 100 and gets 90.
    m_meter->gotoAndStop(std::min(frameTracker, m_meter->totalFrames()));
    frameTracker += framesPerFruit;
    m_step.tween(copy, flight).moveTo(m_meter->position()).fadeTo(0);
}

void collectFruits::checkMeter()
{
    if (!m_meter->isOnLastFrame())
        return;
    // Cancelled first, so that the victory is reported once.
    m_frames.cancel();
    m_run->stop();
    for (const ClipPtr& runner : m_characters->clips())
        runner->stop();
    finishWithVictory();
}

} // namespace pipkinvale::stories
