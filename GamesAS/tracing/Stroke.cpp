/*
 * Looks up the clips of one stroke inside an item clip by name, puts them out of sight and brings
 * them back as the child traces. `allOf` builds the strokes one after another until the numbering
 * stops. A stroke holds pointers to the clips, so the const methods still change what is on the
 * screen.
 */
#include "GamesAS/tracing/Stroke.h"

#include "GamesAS/kit/ClipWatch.h"

namespace pipkinvale::tracing {
namespace {

constexpr int mostStrokes = 20;
constexpr int foodFrame = 2;

std::string controlPointName(int stroke, std::size_t point)
{
    return "cs" + std::to_string(stroke) + "_" + std::to_string(point);
}

} // namespace

Stroke::Stroke(const Clip& letter, int number, bool hasOwnFill)
{
    // Points are named from 1, so stroke 3 looks for "cs3_1" first and "cs3_2" once one is stored.
    // The first missing name ends the list.
    while (const ClipPtr mark = letter.find(controlPointName(number, controlPoints.size() + 1))) {
        mark->setAlpha(0);
        controlPoints.push_back(mark->position());
    }
    const std::string s = std::to_string(number);
    start = letter.child(controlPointName(number, 2));
    band = letter.child("path" + s);
    reveal = letter.child("anim" + s);
    fill = letter.child(hasOwnFill ? "maskingBG" + s : "bg");
    guideLine = letter.child("line" + s);
    arrows = letter.child("arrowAnim" + s);
    food = letter.child("destinationObject" + s);
    foodBackdrop = letter.child("foodBG" + s);
    if (const ClipPtr marker = letter.find("star" + s + "_isHidden")) {
        marker->hide();
        isFoodless = true;
    }

    for (const ClipPtr& clip : {reveal, arrows, foodBackdrop})
        hideAndRewind(clip);
    for (const ClipPtr& clip : {fill, guideLine, food})
        clip->hide();
    food->gotoAndStop(foodFrame);
    food->setPosition(foodBackdrop->position());
    food->setIgnoresPointer(true);
    arrows->setIgnoresPointer(true);
    for (const ClipPtr& clip : {band, food->child("frame1"), foodBackdrop->child("alpha_sqr")})
        clip->setAlpha(0);
}

std::vector<Stroke> Stroke::allOf(const Clip& letter, bool haveOwnFills)
{
    std::vector<Stroke> strokes{{letter, 1, haveOwnFills}};
    // Stroke 1 is built without this test, so the result is never empty and `back()` below is
    // valid.
    for (int number = 2; number <= mostStrokes && letter.find(controlPointName(number, 1)); ++number)
        strokes.emplace_back(letter, number, haveOwnFills);
    // The last stroke has no next one to run on into, so its marker is overruled.
    strokes.back().isFoodless = false;
    return strokes;
}

void Stroke::announce() const
{
    for (const ClipPtr& clip : {guideLine, foodBackdrop, food})
        clip->show();
}

void Stroke::revealUpTo(int frame) const
{
    // With the reveal at frame 30, a call with 12 leaves it at 30.
    reveal->gotoAndStop(std::max(reveal->currentFrame(), frame));
}

bool Stroke::startsAtEndOf(const Stroke& before) const
{
    return start->hitTestBox(before.foodBackdrop->toStage({}));
}

} // namespace pipkinvale::tracing
