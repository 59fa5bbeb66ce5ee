/*
 * Colours pictures in two ways and proves each by the lines that stay on the picture. The monster
 * takes one long stroke per colour and must then dance, while the pencil game walks through ten
 * pages with three scribbles on each. Both end with a saved photo, and both throw Stuck when the
 * line count is off.
 */
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/Player.h"

#include <set>

namespace pipkinvale {
namespace {

void colorMonster(Child& child, const ButtonRecord&)
{
    constexpr std::size_t bands = 5;
    const ClipPtr body = child.waitToReach("body");
    const Rect box = body->stageBounds();
    const std::size_t linesBefore = linesOn(body);
    for (std::size_t band = 0; band < bands; ++band) {
        child.tap("btn" + std::to_string(band + 2));
        child.press(body);
        for (double row = 0; row < 6; ++row) {
            // The body is cut into five bands of six rows, swept left and right without lifting,
            // so a band adds one line. On a body 100 high, band 1 and row 3 give y = (1 + 0.5) / 5
            // * 100 = 30 below its top.
            const double y = box.y + box.height * (double(band) + row / 6) / bands;
            child.slideTo({int(row) % 2 == 0 ? box.x : box.right(), y}, 80ms);
        }
        if (band == bands - 1)
            child.admire();
        child.lift();
    }
    child.tap("playBtn");
    child.wait(2600ms);
    child.admire("dance");
    const ClipPtr dancer = Child::see("body");
    // The dancer must be a new clip that carries the five added lines, so a picture that merely
    // stays on show does not pass.
    if (dancer == body || linesOn(body) != linesBefore + bands)
        throw Stuck("The monster did not take every stroke, or does not dance");
    child.waitToReach("playBtn");
    savePhoto(child, "savebtn");
}

void colorEveryPicture(Child& child, const ButtonRecord&)
{
    constexpr std::size_t pictures = 10, partsToColor = 3;
    child.waitToReach("eraser");
    std::set<ClipPtr> seen;
    for (std::size_t number = 1; number <= pictures; ++number) {
        const ClipPtr picture = seeColoringPage();
        seen.insert(picture);
        std::size_t strokes = 0;
        for (std::size_t turn = 1; turn <= partsToColor; ++turn) {
            tapColor(child, number + turn);
            child.wait(600ms);
            // Looked for afresh, since the pencil may be lying on one.
            const std::vector<BlankArea> areas = blankAreasOn(picture);
            // Spreads the scribbles over the list: eight blank areas give indexes 2, 4 and 6. The
            // index stays below the size, and an empty list makes at() throw.
            scribbleAt(child, areas.at(turn * areas.size() / (partsToColor + 1)).spot, 70);
            ++strokes;
        }
        if (strokes == 0 || linesOn(picture) != strokes)
            throw Stuck("The picture does not show every stroke");
        child.admire(number == 1 ? "middle" : picture->name());
        child.tap("nextBtn");
    }
    if (seen.size() != pictures)
        throw Stuck("A picture came twice");
    savePhoto(child, "saveBtn");
}

const Player monsterPlayer{{"ColorTheMonsters"}, colorMonster};
const Player pencilPlayer{{"MonsterPencilColoring"}, colorEveryPicture};

} // namespace
} // namespace pipkinvale
