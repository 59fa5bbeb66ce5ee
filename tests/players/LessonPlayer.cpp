/*
 * Plays a drawing lesson by tracing each guide line that shows, until the camera button appears.
 * Each round waits for a part to rest, picks a crayon, checks that the guide can be reached by
 * touch, and draws along it. The first part's parent is kept as the drawing, because its leaving
 * the stage marks the end of the finale.
 */
#include "tests/players/LessonPlayer.h"

#include "platform/display/Shape.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void pickCrayon(Child& child, std::size_t turn)
{
    // The turn wraps round the number of crayons: with 5 of them, turn 7 takes the one at index 2.
    const std::vector<ClipPtr> crayons = child.waitToReach("pallete_holder")->clips("x");
    child.tap(crayons[turn % crayons.size()]);
}

void tracePart(Child& child, const ClipPtr& part)
{
    // Each point is tested before the stroke begins, so a guide that is covered or off the screen
    // is reported as such and not as a line that was refused.
    for (const std::vector<Point>& line : guideLinesOf(part)) {
        if (!std::ranges::all_of(line, [&](Point point) {
                const NodePtr touched = stage().nodeAt(point);
                return stage().screen().contains(point) && touched && touched->isInside(*part);
            }))
            throw Stuck("Some of " + part->name() + " is off the screen or covered");
        traceLine(child, line);
    }
    const ClipPtr outline = part->child("area.outline");
    child.waitFor(
        part->name() + " to be accepted", [&] { return !outline->isShowing(); }, 4s);
}

void drawLesson(Child& child, const ButtonRecord& record)
{
    if (Child::see("skip")) {
        child.wait(1500ms);
        child.admire("tutorial");
        // The tutorial may have come to its end meanwhile.
        if (Child::see("skip"))
            child.tap("skip");
    }
    // Line after line, until the drawing is done and the camera comes.
    constexpr std::size_t middleStep = 3;
    const ClipPtr drawing = awaitLessonPart(child)->parent();
    std::size_t number = 0;
    do {
        const ClipPtr part = awaitLessonPart(child);
        ++number;
        // Halving the number keeps a crayon for two parts (2 and 3 both give 1), and the key's
        // length shifts where a lesson starts.
        pickCrayon(child, number / 2 + record.key.size());
        child.admire(number == middleStep ? "middle" : "step" + std::to_string(number));
        tracePart(child, part);
        child.waitFor("the next line or the finished drawing",
                      [] { return Child::see("outline") || Child::see("camera_button"); });
    } while (!Child::see("camera_button"));
    if (number < middleStep)
        child.admire();
    child.waitToReach("camera_button", 3s);
    child.wait(1s);
    child.admire("finale");
    child.waitFor("the finale to end", [&] { return !drawing->isOnStage(); });
    // A new guide must show after the finale, or the lesson counts as stuck.
    awaitLessonPart(child);
}

const Player player{{"LearnToDraw_games"}, drawLesson};

} // namespace

ClipPtr awaitLessonPart(Child& child)
{
    child.waitFor(
        "a line to trace", [] { return Child::see("outline") != nullptr; }, 5s);
    child.wait(1100ms);
    return Child::see("outline")->parent()->parent();
}

std::vector<std::vector<Point>> guideLinesOf(const ClipPtr& part)
{
    // The outline's first child must be a Shape, as the cast does not check it. Only its first
    // figure is used, moved to stage coordinates so that the points can be touched directly.
    const NodePtr guide = part->child("area.outline")->childAt(0);
    const Path& band = static_cast<const Shape&>(*guide).data()->figures().front().path;
    return band.transformed(guide->stageMatrix()).flattened();
}

void traceLine(Child& child, const std::vector<Point>& line)
{
    // Slides to every third point and still ends on the last: with 8 points it visits indexes 0,
    // 3, 6 and 7. The line must hold at least one point.
    constexpr std::size_t stride = 3;
    child.pressAt(line.front());
    for (std::size_t i = stride; i < line.size() + stride - 1; i += stride)
        child.slideTo(line[std::min(i, line.size() - 1)], 16ms);
    child.lift();
}

} // namespace pipkinvale
