/*
 * Rows of blocks stand on the real stage, and ScrollAndCollect moves them while a simulated child
 * taps and time passes frame by frame. Tests check exact positions and the order of what the
 * callbacks report, so the frame rate, the speed of 10 and the starting places hang together. The
 * last test drives CatchBar instead, with a bar and a fill made by hand. The clips stand on a
 * stage that outlives a test, so the fixture clears it afterwards.
 */
#include "GamesAS/kit/ScrollAndCollect.h"

#include "platform/display/Shape.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

/// 100 wide, about its origin.
ClipPtr block(const std::string& name, double x)
{
    const auto clip = Clip::make(name);
    clip->add(Shape::filled(Path::rectangle({-50, -50, 100, 100}), Color::rgb(0x4DABF7)));
    clip->setPosition({x, 300});
    return clip;
}

std::vector<ClipPtr> row(const std::string& name, std::vector<double> xs)
{
    std::vector<ClipPtr> clips;
    for (double x : xs) {
        // The number is taken from the size before the push, so names start at 1: "tile1",
        // "tile2".
        clips.push_back(block(name + std::to_string(clips.size() + 1), x));
        stage().handle()->add(clips.back());
    }
    return clips;
}

std::vector<std::string> names(const std::vector<ClipPtr>& clips)
{
    std::vector<std::string> all;
    for (const ClipPtr& clip : clips)
        all.push_back(clip->name());
    return all;
}

// With blocks 100 wide, 200 from point to point leaves a gap of 100. The clip being moved is of no
// account here.
Point after(const Clip& last, const Clip&)
{
    return {last.x() + 200, last.y()};
}

struct ScrollAndCollectTest : ContentFixture {
    // Ten frames a second make a frame last 100ms, which frames() relies on.
    ScrollAndCollectTest() { stage().setFrameRate(10); }
    ~ScrollAndCollectTest() override { stage().handle()->removeChildren(); }

    /// One frame at 10 a second.
    void frames(int count) { child.wait(100ms * count); }
};

TEST_F(ScrollAndCollectTest, WhatHasGoneComesBackBehindTheLastOneAtATime)
{
    const auto tiles = row("tile", {-45, -48, 500});
    ScrollAndCollect scene(scope, {.speed = 10, .scenery = {{.clips = tiles, .behind = after}}});
    frames(1);
    EXPECT_EQ(tiles[0]->x(), -45) << "Nothing moves before the start.";
    scene.start();
    frames(1);
    // Both first tiles are past half their width, but only one goes round in a frame.
    EXPECT_EQ(tiles[0]->x(), 690);
    // One step takes the tiles to -55, -58 and 490. The first goes to 490 + 200 = 690, and the
    // second has to wait where it is.
    EXPECT_EQ(tiles[1]->x(), -58);
    frames(1);
    // The first tile has moved on to 680 and is now the last, so the second lands at 680 + 200.
    EXPECT_EQ(tiles[1]->x(), 880);
    EXPECT_EQ(tiles[2]->x(), 480);
    scene.stop();
    frames(3);
    EXPECT_EQ(tiles[2]->x(), 480);
}

TEST_F(ScrollAndCollectTest, HaltsOnceForTheFirstTapAndGoesOnAtIt)
{
    const auto items = row("star", {330, 900});
    std::vector<std::string> heard;
    ScrollAndCollect scene(scope, {.speed = 10,
                                   .items = {.clips = items, .behind = after},
                                   .pauseAt = 300,
                                   .onPause = [&](const ClipPtr& first) { heard.push_back("pause " + first->name()); },
                                   .onFirstTap = [&] { heard.push_back("first tap"); },
                                   .onTap = [&](const ClipPtr& item) { heard.push_back("tap " + item->name()); }});
    scene.start();
    // Four frames take the star from 330 to 290; the other two pass with the row at rest.
    frames(6);
    // It halts on the frame on which the first item has come to 300, and that frame still moves.
    EXPECT_EQ(items[0]->x(), 290);
    EXPECT_FALSE(scene.isScrolling());
    EXPECT_THAT(heard, ElementsAre("pause star1"));

    // The tap that ends the halt is also an ordinary tap on its item, and "first tap" is told
    // before it. The second tap brings no further "first tap".
    child.tap(items[1]);
    child.tap(items[0]);
    EXPECT_THAT(heard, ElementsAre("pause star1", "first tap", "tap star2", "tap star1"));
    EXPECT_TRUE(scene.isScrolling());
    // The first star sets out from 290, already beyond the halting place, and goes round behind
    // the other within these frames.
    frames(40);
    EXPECT_TRUE(scene.isScrolling()) << "It halts only once.";
}

TEST_F(ScrollAndCollectTest, ATakenItemNeitherScrollsNorAnswersUntilItIsPutBack)
{
    const auto items = row("star", {200, 400, 600});
    std::vector<std::string> taps;
    ScrollAndCollect scene(scope, {.speed = 10,
                                   .items = {.clips = items, .behind = after},
                                   .onTap = [&](const ClipPtr& item) { taps.push_back(item->name()); }});
    scene.start();
    scene.take(items[0]);
    frames(2);
    EXPECT_EQ(items[0]->x(), 200);
    child.tap(items[0]);
    EXPECT_THAT(taps, IsEmpty());
    EXPECT_THAT(names(scene.items()), ElementsAre("star2", "star3"));

    scene.listen(false);
    // Putting an item back while the scene is not listening must not make that item answer by
    // itself.
    scene.putBack(items[0], {900, 300});
    child.tap(items[0]);
    child.tap(items[1]);
    EXPECT_THAT(taps, IsEmpty());
    scene.listen(true);
    child.tap(items[0]);
    EXPECT_THAT(taps, ElementsAre("star1"));
    // An item put back joins the end of the row, whatever its place was before.
    EXPECT_THAT(names(scene.items()), ElementsAre("star2", "star3", "star1"));

    scene.stopListening(items[2]);
    child.tap(items[2]);
    EXPECT_THAT(taps, ElementsAre("star1"));
}

TEST_F(ScrollAndCollectTest, TheBarIsFullAtTheEndOfItsAnimationAfterTheSecondToLastFrame)
{
    // A bar of 5 frames holding a fill of 71: ten catches of 7 frames bring it to frame 71 at most.
    const auto bar = Clip::make(std::make_shared<Symbol>(Symbol{TimelineData{5}}));
    const auto fill = Clip::make(std::make_shared<Symbol>(Symbol{TimelineData{71}}));
    fill->setName("loadingBar");
    const auto hit = Clip::make("hit");
    hit->setPosition({30, 40});
    bar->add(fill);
    bar->add(hit);
    bar->setPosition({100, 100});
    stage().handle()->add(bar);

    int full = 0;
    CatchBar catches(scope, bar, [&] { ++full; });
    catches.empty();
    EXPECT_EQ(catches.target(), (Point{130, 140}));
    for (int item = 1; item <= 9; ++item) {
        catches.fill();
        frames(6);
    }
    // Nine catches of 7 frames on from frame 1 make 1 + 63 = 64.
    EXPECT_EQ(fill->currentFrame(), 64);
    EXPECT_EQ(full, 0);
    catches.fill();
    EXPECT_EQ(full, 0) << "Only the end of the bar's animation tells.";
    frames(6);
    EXPECT_EQ(full, 1);
    // Having told of its end, the bar is back on its first frame and at rest.
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_FALSE(bar->isPlaying());
}

} // namespace
} // namespace pipkinvale
