#include "tests/players/ColoringPagesPlayer.h"

#include "GamesAS/kit/Swatches.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/display/StrokeLayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr std::size_t colorsInSight = 5;

void admirePhoto(Child& child, const std::string& camera, Duration untilShown)
{
    savePhoto(child, camera);
    child.wait(untilShown);
    child.admire("saved");
}

void colorPage(Child& child, const ButtonRecord&)
{
    constexpr std::size_t partsToColor = 8;
    child.waitToReach("eraser");
    const ClipPtr page = seeColoringPage();
    const std::vector<ClipPtr> areas = page->clips("part");
    const auto linesBefore = linesOn(page);
    for (std::size_t turn = 0; turn < partsToColor; ++turn) {
        tapColor(child, turn + 2);
        scribbleOn(child, areas[turn * areas.size() / partsToColor], 130);
    }
    child.admire();
    child.tap("eraser");
    scribbleOn(child, areas.front(), 20);
    if (linesOn(page) != linesBefore + partsToColor + 1)
        throw Stuck("The page does not show every stroke");

    admirePhoto(child, "saveBtn", 3s);
    child.tap("nextBtn");
    child.waitFor("the next page", [&] { return seeColoringPage() && seeColoringPage() != page; });
}

void drawTune(Child& child, const ButtonRecord&)
{
    const ClipPtr page = child.waitToReach("page");
    const Size screen = stage().size();
    for (std::size_t turn = 0; turn < 4; ++turn) {
        tapColor(child, turn);
        std::vector<Point> wave;
        for (double x = 0.1; x < 0.75; x += 0.0125)
            wave.push_back({x * screen.width, (0.24 + 0.15 * double(turn) + 0.08 * std::sin(x * 22)) * screen.height});
        child.trace(wave);
    }
    child.admire();
    if (linesOn(page) != 4 || mixer().timesPlayed("zz_Games/N") < 20)
        throw Stuck("The strokes did not show and sound");
    admirePhoto(child, "picBtn", 900ms);
    child.tap("clrBtn");
    child.waitFor(
        "a clean page", [&] { return linesOn(page) == 0; }, 1s);
}

const Player pagesPlayer{{"FunColoringPages"}, colorPage};
const Player canvasPlayer{{"MusicalColoring"}, drawTune};

} // namespace

void tapColor(Child& child, std::size_t turn)
{
    const auto colors = Child::seeAll([](const ClipPtr& clip) { return colorOfName(clip->name()).has_value(); });
    child.tap(colors.at(turn % colorsInSight));
}

ClipPtr seeColoringPage()
{
    const auto found = Child::seeAll([](const ClipPtr& clip) { return clip->find("part1") != nullptr; });
    return found.empty() ? nullptr : found.front();
}

std::size_t linesOn(const ClipPtr& clip)
{
    std::size_t lines = 0;
    for (const NodePtr& node : clip->children()) {
        if (const auto layer = std::dynamic_pointer_cast<StrokeLayer>(node))
            lines += layer->lines().size();
        else if (const ClipPtr inner = node->asClip())
            lines += linesOn(inner);
    }
    return lines;
}

void scribbleOn(Child& child, const ClipPtr& surface, double reach)
{
    const Point start = child.press(surface);
    const double step = 0.022 * stage().size().height;
    double side = reach;
    for (double y = -reach; y <= reach; y += step / 2, side = -side)
        child.slideTo(start + Point{side, y}, 50ms);
    child.lift();
}

void takePhoto(Child& child, const std::string& camera)
{
    child.tap(camera);
    if (Child::see("requestPopUp")) {
        child.admire("question");
        child.tap("yes");
    }
    if (dialogs().showing())
        child.tap(dialogs().button(PhotoLibrary::allowLabel));
    child.wait(100ms);
}

void savePhoto(Child& child, const std::string& camera)
{
    takePhoto(child, camera);
    const auto saved = [] { return Child::see("savepop") != nullptr; };
    child.waitFor("the saved message", saved, 1s);
}

} // namespace pipkinvale
