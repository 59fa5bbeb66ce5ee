/*
 * Uncovers a coloured house that lies over a plain one. Each touch move stamps a round patch into
 * a stroke layer, which masks the coloured clip, and adds the patch's area to a running sum. Once
 * the sum passes a limit taken from the house's area, listening stops, a third, finished house
 * takes the place of the other two and the victory follows. The layout has to run before the mask
 * is made, because it stores the clip that gets masked.
 */
#include "GamesAS/stories/house/houseColoring.h"

#include "GamesAS/kit/ClipWatch.h"
#include "platform/display/StrokeLayer.h"
#include "shell/shared/Utilities.h"

#include <cmath>
#include <numbers>

namespace pipkinvale::stories {
namespace {

constexpr double houseHeight = 0.9;
/// Of the screen's width.
constexpr double patchRadius = 0.1;
constexpr const char* doneSound = "CommonSounds/Sfx/SfxWindChime4.mp3";
/// What the houses show until the host dresses them.
constexpr int firstLook = 2;

} // namespace

bool houseColoring::isRubbedEnough(double rubbed, Size house, Size screen)
{
    // On a 1600 by 900 screen the factor is about 1.035, so a house of 600 by 800 needs a little
    // under 497,000. A patch of radius 160 counts about 80,400, so the seventh patch passes the
    // limit.
    return rubbed > std::pow(screen.width / screen.height, 0.06) * house.width * house.height;
}

void houseColoring::loadGame(const ClipPtr& story)
{
    Utilities::fillScreen(story->child("overallView"));
    for (const char* part : {"roof", "door", "windowe"})
        story->child("normalHouse")->child(part)->gotoAndStop(firstLook);
    for (const char* house : {"coloringHouse", "coloringHouse2"})
        for (const char* part : {"roof", "door", "windowe", "wall"})
            story->child(house)->child(part)->gotoAndStop(firstLook);
    layOutHouses();

    m_patches = StrokeLayer::make();
    m_step.attach(m_patches, story);
    m_coloured->setMask(m_patches);
    // The clip itself is captured, not this, so taking the mask off does not depend on the game
    // object.
    m_step.onClose([coloured = m_coloured] { coloured->setMask(nullptr); });
    listenForRubbing();
}

void houseColoring::layOutHouses()
{
    const ClipPtr story = storyClip();
    m_plain = story->child("normalHouse");
    m_coloured = story->child("coloringHouse");
    Utilities::layOut(m_coloured, houseHeight, Global::stageCenter());
    // The coloured house lies over the plain one, and shows only where it has been rubbed; the plain one hears the
    // finger, also where colour shows.
    m_coloured->setIgnoresPointer(true);
    const ClipPtr finished = story->child("coloringHouse2");
    finished->hide();
    Utilities::scalingHeight(finished, houseHeight);
    Utilities::layOut(m_plain, houseHeight, Global::stageCenter());

    const ClipPtr stars = story->child("smallStars");
    stars->gotoAndStop(1);
    Utilities::scalingHeight(stars, 0.05);
    stars->setX(-2 * Global::width());
    Utilities::scalingHeight(story->child("brush"), 0.3);

    const ClipPtr hand = story->child("draggingHand");
    hand->gotoAndStop(1);
    hand->setIgnoresPointer(true);
    Utilities::layOut(hand, 0.1, {m_coloured->x(), 0.9 * m_coloured->y()});
    hand->play();
}

void houseColoring::listenForRubbing()
{
    m_rubbing.onPress(m_plain, [this] {
        hideAndRewind(storyClip()->child("draggingHand"));
        doDraw = true;
        resumedrawing = false;
    });
    m_rubbing.on(m_plain, Touch::Move, [this](const TouchEvent& touch) {
        if (doDraw && !resumedrawing)
            rub(touch.position);
    });
    // The two houses have one outline, so leaving the one is leaving the other.
    m_rubbing.on(m_plain, Touch::Out, [this] {
        // doDraw stays true, so that coming back resumes the painting, while a finger that was
        // never pressed here paints nothing.
        if (doDraw)
            resumedrawing = true;
    });
    m_rubbing.on(m_plain, Touch::Over, [this] {
        if (resumedrawing) {
            resumedrawing = false;
            doDraw = true;
        }
    });
    m_rubbing.on(m_plain, Touch::Release, [this] { doDraw = resumedrawing = false; });
}

void houseColoring::rub(Point finger)
{
    const double radius = patchRadius * Global::width();
    m_patches->begin(storyClip()->fromStage(finger), Color::rgb(0xFFFFFF), 2 * radius);
    sum += std::numbers::pi * radius * radius;
    const Rect house = m_coloured->bounds();
    if (isRubbedEnough(sum, {house.width, house.height}, {Global::width(), Global::height()}))
        finishColouring();
}

void houseColoring::finishColouring()
{
    const ClipPtr story = storyClip();
    m_plain->hide();
    const ClipPtr finished = story->child("coloringHouse2");
    finished->setPosition(Global::stageCenter());
    finished->show();
    // Without this, the next move would pass the limit again and finish the game twice.
    m_rubbing.close();

    const ClipPtr stars = story->child("smallStars");
    stars->setPosition(Global::stageCenter());
    playThrough(m_step, stars, [stars] { stars->hide(); });
    m_patches->clear();
    play(doneSound);
    finishWithVictory();
}

} // namespace pipkinvale::stories
