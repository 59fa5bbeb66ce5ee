#include "tests/players/SportsDayPlayer.h"

#include "shell/shared/Global.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr Point sky{0.5, 0.3};

void runRelay(Child& child, const ClipPtr&)
{
    child.wait(800ms);
    child.admire("relay");
    const ClipPtr bar = Child::see("bar");
    for (int hurdle = 1; !bar->isOnLastFrame(); ++hurdle) {
        jumpNextHurdle(child);
        if (hurdle == 2)
            child.admire("relay-jump");
    }
    watchStepVictory(child, "relay");
}

void shootBaskets(Child& child, const ClipPtr& story)
{
    const ClipPtr player = story->child("whole.roro");
    child.wait(600ms);
    child.admire("basketball");
    while (!storyHasWon()) {
        stopBeamInTheMiddle(child);
        child.wait(700ms);
        child.admire("basketball-shot");
        child.waitFor("the throw to end", [&] { return player->currentFrame() == 1 || storyHasWon(); });
    }
    watchStepVictory(child, "basketball");
}

void collectFruit(Child& child, const ClipPtr& story)
{
    child.wait(1s);
    child.admire("fruits");
    const Rect screen = Global::screen();
    const auto tapAFruit = [&] {
        for (const ClipPtr& fruit : story->clips("garbage"))
            if (!fruit->nameContains("copy") && fruit->isShowing() &&
                screen.contains(fruit->stageBounds().centre() + Point{100, 0})) {
                child.tap(fruit);
                child.wait(200ms);
                return true;
            }
        return false;
    };
    while (!storyHasWon())
        if (!tapAFruit())
            child.wait(100ms);
    watchStepVictory(child, "fruits");
}

void pullRope(Child& child, const ClipPtr&)
{
    child.wait(800ms);
    child.admire("tug");
    for (int direction : {-1, 1, -1}) {
        swipe(child, direction);
        child.wait(700ms);
        child.admire("tug-pull");
    }
    watchStepVictory(child, "tug");
}

const Player player{{"SportsDay_Game"}, [](Child& child, const ButtonRecord&) {
                        playStory(child, {{4, runRelay}, {8, shootBaskets}, {12, collectFruit}, {16, pullRope}});
                    }};

} // namespace

void jumpNextHurdle(Child& child)
{
    const ClipPtr runner = Child::see("char");
    // The jump takes about a second and a quarter: take off when the hurdle is half that away.
    const auto close = [&] {
        const double feet = runner->stageBounds().centre().x;
        for (const char* name : {"Rod1", "Rod2"}) {
            const double ahead = Child::see(name)->stageBounds().centre().x - feet;
            if (ahead > 0 && ahead < 15.5 * int(Global::width() / 70))
                return runner->frameLabel() == "RunAnim";
        }
        return false;
    };
    child.waitFor("a hurdle to come close", close);
    child.tapAt(Global::at(sky.x, sky.y));
    child.waitFor("the runner to land", [&] { return runner->frameLabel() != "JumpAnim"; });
}

void stopBeamInTheMiddle(Child& child)
{
    const ClipPtr court = Child::see("whole");
    const auto inTheMiddle = [&] {
        const double x = court->fromStage(court->child("movingBeam.obj")->toStage({})).x;
        return court->child("l2")->x() + 20 < x && x < court->child("l3")->x() - 20;
    };
    child.waitFor("the marker to reach the middle", inTheMiddle);
    child.tapAt(Global::at(sky.x, sky.y));
}

void swipe(Child& child, int direction)
{
    const Point middle = Global::stageCenter();
    const Point way = direction == 0 ? Point{0, -0.3 * Global::height()} : Point{direction * 0.3 * Global::width(), 0};
    child.pressAt(middle - way / 2);
    child.slideTo(middle + way / 2, 200ms);
    child.lift();
}

} // namespace pipkinvale
