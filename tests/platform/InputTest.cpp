/*
 * Presses, moves and releases simulated fingers on a stage and checks which listeners hear what,
 * and in which order. A touch goes to the topmost showing art and bubbles to its parents, and a
 * tap needs press and release on the same thing. Swipes, resting fingers and scrolling also depend
 * on time, which passes as the host steps or runs.
 */
#include "tests/platform/StageFixture.h"

#include "platform/input/Scroller.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Touches : StageFixture {
    void tap(Point point, int finger = 0)
    {
        input.press(finger, point);
        input.release(finger, point);
    }

    // The host steps once per move, so more steps over the same distance make a slower stroke.
    void stroke(Point from, Point to, int steps)
    {
        input.press(0, from);
        for (int step = 1; step <= steps; ++step) {
            input.move(0, lerp(from, to, double(step) / steps));
            host.step();
        }
        input.release(0, to);
    }
};

TEST_F(Touches, TheTopmostShowingArtTakesTheTouchWhetherItListensOrNot)
{
    scope.onTap(box({0, 0, 100, 100}), note("below"));
    // The flag tells whether the touch reaches the box below. Zero alpha still blocks it, hiding
    // does not.
    const std::vector<std::pair<std::function<void(Clip&)>, bool>> covers{
        {[](Clip&) {}, false},
        {[](Clip& cover) { cover.setAlpha(0); }, false},
        {[](Clip& cover) { cover.hide(); }, true},
        {[](Clip& cover) { cover.setIgnoresPointer(true); }, true},
        {[](Clip& cover) { cover.setMask(Clip::make()); }, true},
        {[](Clip& cover) {
             cover.setWindow(Path::circle({90, 90}, 5));
         },
         true},
        {[](Clip& cover) {
             // Here the cover becomes the mask of another clip, so it no longer takes touches as
             // art of its own.
             box({500, 0, 5, 5})->setMask(cover.asClip());
         },
         true},
    };
    for (const auto& [change, fallsThrough] : covers) {
        const ClipPtr cover = box({0, 0, 100, 100});
        change(*cover);
        tap({50, 50});
        EXPECT_EQ(std::exchange(heard, {}).size(), fallsThrough ? 1u : 0u);
        cover->removeFromParent();
    }
}

TEST_F(Touches, ReleaseBubblesBeforeTheTapWhichSurvivesHiding)
{
    const ClipPtr shelf = box({0, 0, 10, 10}), toy = box({20, 20, 50, 50}, shelf);
    scope.onTap(shelf, [&](const TouchEvent& event) {
        EXPECT_EQ(event.target, toy);
        EXPECT_EQ(event.owner, shelf);
        heard.push_back("tap");
    });
    scope.onRelease(note("stage"));
    // The toy hides itself on release, before the tap is sent, and its shelf still gets the tap.
    scope.on(toy, Touch::Release, [&] {
        toy->hide();
        heard.push_back("toy");
    });
    tap({30, 30});
    EXPECT_THAT(heard, ElementsAre("toy", "stage", "tap"));
}

TEST_F(Touches, NoTapFromOneThingToAnotherNorFromACancelledTouch)
{
    scope.onTap(box({0, 0, 100, 100}), note("left"));
    scope.onTap(box({100, 0, 100, 100}), note("right"));
    scope.onTap(stage().handle(), note("stage"));
    scope.onRelease(note("release"));
    // Press and release on different boxes give no tap even to the stage that holds both. The
    // cancelled touch below still sends its release, hence two.
    stroke({50, 50}, {150, 50}, 2);
    input.press(0, {50, 50});
    input.cancelAll();
    EXPECT_THAT(heard, ElementsAre("release", "release"));
}

TEST_F(Touches, EveryFingerEntersAndLeavesWholeSubtrees)
{
    const ClipPtr key = box({0, 0, 50, 50});
    // This child widens the key to 100, so moving from 10 to 70 stays inside and sends nothing,
    // while 200 is outside.
    box({50, 0, 50, 50}, key);
    scope.on(key, Touch::FingerOver, note("over"));
    scope.on(key, Touch::FingerOut, note("out"));
    input.press(0, {500, 500});
    input.press(1, {10, 10});
    input.move(1, {70, 10});
    input.move(1, {200, 10});
    input.move(1, {70, 10});
    input.release(1, {70, 10});
    EXPECT_THAT(heard, ElementsAre("over", "out", "over", "out"));
}

TEST_F(Touches, WhatSlipsFromUnderAStillFingerHearsOutWhenItLifts)
{
    const ClipPtr button = box({0, 0, 100, 100});
    scope.on(button, Touch::Over, [&] { button->setScale(0.5); });
    scope.on(button, Touch::Out, note("out"));
    tap({90, 90});
    EXPECT_THAT(heard, ElementsAre("out"));
}

TEST_F(Touches, ASecondFingerNeverDisturbsADrag)
{
    const ClipPtr toy = box({0, 0, 100, 100});
    scope.onPress(toy, [&] { scope.drag(toy, note("drop"), Rect{0, 0, 300, 1000}); });
    input.press(0, {10, 20});
    host.run(3s);
    tap({700, 500}, 1);
    // The toy was gripped at 10, 20, so the finger at 510 asks for x 500 and the limit makes it
    // 300, while y becomes 120 - 20 = 100.
    input.move(0, {510, 120});
    EXPECT_EQ(toy->position(), (Point{300, 100}));
    EXPECT_THAT(heard, IsEmpty());
    input.release(0, {-50, 120});
    EXPECT_THAT(heard, ElementsAre("drop"));
}

TEST_F(Touches, ARestingHandGivesUpThePointerWithoutATap)
{
    scope.onTap(box({0, 0, 100, 100}), note("under the hand"));
    scope.onTap(box({200, 0, 100, 100}), note("button"));
    input.press(0, {50, 50});
    tap({250, 50}, 1);
    EXPECT_THAT(heard, IsEmpty());
    // After this long the resting finger loses the pointer, so the second finger's next tap
    // counts.
    host.run(1100ms);
    tap({250, 50}, 1);
    input.release(0, {50, 50});
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Touches, SwipesReportTheirSidewaysDirection)
{
    scope.onSwipe([&](int direction) { heard.push_back(std::to_string(direction)); });
    stroke({500, 300}, {700, 320}, 10);
    stroke({500, 300}, {300, 300}, 10);
    stroke({500, 300}, {510, 100}, 10);
    stroke({500, 300}, {700, 300}, 120);
    // The mostly upward stroke reports 0, and the last one, spread over 120 steps, is too slow to
    // count as a swipe.
    EXPECT_THAT(heard, ElementsAre("1", "-1", "0"));
}

TEST_F(Touches, AScrollerCoastsBouncesBackAndBlocksTapsWhileItMoves)
{
    const ClipPtr strip = box({0, 0, 1500, 300});
    strip->setScale(2);
    scope.onTap(strip, note("tap"));
    {
        Scroller scroller(scope, {strip, stage().handle(), stage().screen()});
        // Positions are in the strip's own units: a view 1000 wide shows 500 of them at scale 2,
        // and 1500 - 500 leaves 1000.
        EXPECT_EQ(scroller.maxPosition(), 1000);
        EXPECT_EQ(strip->width(), 1000);

        stroke({800, 100}, {500, 100}, 10);
        const double released = scroller.position();
        host.run(200ms);
        EXPECT_GT(scroller.position(), released + 50);
        EXPECT_GT(scroller.speed(), 0);
        tap({500, 100});
        EXPECT_THAT(heard, IsEmpty());

        scroller.jumpTo(0);
        stroke({100, 100}, {600, 100}, 10);
        EXPECT_LT(scroller.position(), 0);
        host.run(2s);
        EXPECT_EQ(scroller.position(), 0);
        tap({500, 100});
        EXPECT_THAT(heard, ElementsAre("tap"));

        scroller.glideTo(400);
        host.run(1s);
        scroller.setSuspended(true);
        stroke({800, 100}, {500, 100}, 10);
        // Position 400 at scale 2 puts the strip at -800, and the suspended scroller ignores the
        // stroke.
        EXPECT_EQ(strip->x(), -800);
    }
    // The scroller is gone by now and has to have given the strip back its place and full extent.
    EXPECT_EQ(strip->bounds(), (Rect{0, 0, 3000, 600}));
}

} // namespace
} // namespace platform
