#include "tests/players/HouseBuildingPlayer.h"

#include "shell/shared/Global.h"
#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <initializer_list>

namespace pipkinvale {
namespace {

/// Whether the clip is drawn alike a moment later: nothing on it rolls, swings or grows.
bool drawnStill(Child& child, const ClipPtr& clip)
{
    const Glance before = glanceAt(clip);
    const Rect drawn = drawnBounds(clip);
    child.wait(200ms);
    return !looksChanged(clip, before) && drawnBounds(clip) == drawn;
}

/// Whether the clip draws something at these points of its own.
bool drawsAtAll(const ClipPtr& clip, std::initializer_list<Point> points)
{
    return std::ranges::all_of(points, [&](Point point) { return drawsAt(clip, clip->toStage(point)); });
}

/// A dug spot shows its hole, wide across its middle.
bool showsAHole(const ClipPtr& spot)
{
    return drawsAtAll(spot, {{-80, 0}, {80, 0}});
}

/// A log lies whole across its trestles; a sawn one falls apart in two halves with a gap between them.
bool looksWhole(const ClipPtr& log)
{
    return drawsAtAll(log, {{-150, 0}, {0, 0}, {150, 0}});
}
bool looksSawn(const ClipPtr& log)
{
    return drawsAtAll(log, {{-150, 0}, {150, 0}}) && !drawsAt(log, log->toStage({0, 0}));
}

ClipPtr optionShown(const std::string& name)
{
    const ClipPtr option = Child::see("mainMovieClip")->child("subPanel")->child(name);
    return option->isShowing() ? option : nullptr;
}

/// The options pop up once the column has slid out.
ClipPtr openCategory(Child& child, int category, int number)
{
    const std::string name = "o" + std::to_string(category) + "_" + std::to_string(number);
    if (!optionShown(name)) {
        child.tap(Child::see("panel")->child("o" + std::to_string(category)));
        child.waitFor("the options of category " + std::to_string(category),
                      [&] { return optionShown(name) != nullptr; });
    }
    const ClipPtr option = optionShown(name);
    child.waitUntilStill(option);
    return option;
}

void dig(Child& child)
{
    child.wait(600ms);
    child.admire("digging");
    digHoles(child, 2);
    child.admire("digging-half");
    digHoles(child);
    watchStepVictory(child, "digging");
}

void saw(Child& child)
{
    child.wait(900ms);
    child.admire("sawing");
    sawLogs(child);
    watchStepVictory(child, "sawing");
}

void chooseParts(Child& child)
{
    child.wait(600ms);
    child.admire("parts");
    chooseOption(child, 1, 3);
    child.admire("parts-roofs");
    chooseOption(child, 2, 4);
    chooseOption(child, 3, 2);
    child.admire("parts-chosen");
    child.tap("rightSign");
    watchStepVictory(child, "parts");
}

void colour(Child& child)
{
    child.wait(600ms);
    child.admire("colouring");
    rubHouse(child);
    watchStepVictory(child, "colouring");
}

void decorate(Child& child, const std::string& game)
{
    child.wait(600ms);
    child.admire(game);
    setDown(child, 1, 1, {0.15, 0.85});
    setDown(child, 1, 2, {0.3, 0.88});
    setDown(child, 2, 1, {0.62, 0.82});
    child.admire(game + "-set");
    setDown(child, 3, 2, {0.08, 0.7});
    child.tap("rightSign");
    watchStepVictory(child, game);
}

/// Each job on the house, known by what it shows. The garden is decorated first, and the party after.
const Player player{{"Housebuilder_Game"}, [](Child& child, const ButtonRecord&) {
                        int decorated = 0;
                        playStory(child, {{"activity_mc", dig},
                                          {"target1", saw},
                                          {"mainTarget", chooseParts},
                                          {"normalHouse", colour},
                                          {"panel", [&decorated](Child& child) {
                                               decorate(child, decorated++ == 0 ? "garden" : "party");
                                           }}});
                    }};

} // namespace

void digHoles(Child& child, int holes)
{
    std::vector<ClipPtr> spots;
    for (const ClipPtr& spot : Child::see("activity_mc")->clips())
        if (spot->name().starts_with("o"))
            spots.push_back(spot);
    for (std::size_t hole = 0; hole < spots.size() && int(hole) < holes; ++hole) {
        const ClipPtr& spot = spots[hole];
        if (showsAHole(spot))
            continue;
        // Once the hole is dug, the next spot lights up to be dug too; the last one is followed by the victory.
        const ClipPtr next = hole + 1 < spots.size() ? spots[hole + 1] : nullptr;
        const Glance nextBefore = next ? glanceAt(next) : Glance{};
        child.tapAt(Global::at(0.5, 0.12));
        child.waitFor("the spot " + spot->name() + " to be dug",
                      [&] { return showsAHole(spot) && (next ? looksChanged(next, nextBefore) : storyHasWon()); });
    }
}

void sawLogs(Child& child, int logs)
{
    const ClipPtr site = Child::see("mc");
    const ClipPtr log = site->child("target1"), saw = site->child("obj");
    for (int cut = 1; cut <= logs && !storyHasWon(); ++cut) {
        // The saw lies beside the log while no one saws it, and a new log rolls in before it lies still.
        child.waitFor("a log to lie still", [&] {
            return (!drawnBounds(saw).intersects(drawnBounds(log)) && looksWhole(log) && drawnStill(child, log)) ||
                   storyHasWon();
        });
        if (storyHasWon())
            return;
        child.drag(saw, log);
        child.waitFor("the log to be sawn", [&] { return looksSawn(log) || storyHasWon(); });
    }
}

void chooseOption(Child& child, int category, int number)
{
    child.tap(openCategory(child, category, number));
}

void rubHouse(Child& child)
{
    const ClipPtr house = Child::see("normalHouse"), finished = Child::see("story")->child("coloringHouse2");
    const Rect box = house->stageBounds();
    const auto point = [&](double across, double down) {
        return Point{box.x + across * box.width, box.y + down * box.height};
    };
    child.pressAt(point(0.2, 0.3));
    for (int stroke = 0; stroke < 40 && !finished->isShowing(); ++stroke)
        child.slideTo(point(stroke % 2 ? 0.2 : 0.8, 0.3 + 0.1 * (stroke % 6)), 250ms);
    child.lift();
    if (!finished->isShowing())
        throw Stuck("The house is not coloured");
}

void setDown(Child& child, int category, int number, Point onScreen)
{
    const ClipPtr option = openCategory(child, category, number);
    child.drag(option, Global::at(onScreen.x, onScreen.y));
}

} // namespace pipkinvale
