/*
 * Tries the small visual helpers of the shell on a bare stage: layout, scrolling, stepping,
 * shaking, toast, flash, loading overlay and particle trail. Most cases start an effect, let time
 * pass and then check both the look and that nothing is left on the stage.
 */
#include "shell/shared/Effects.h"
#include "shell/shared/Utilities.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

using HelpersTest = ContentFixture;

ClipPtr slab(double width, double height)
{
    const auto clip = Clip::make();
    clip->add(Shape::filled(Path::rectangle({0, 0, width, height}), Color{}));
    return clip;
}

TEST_F(HelpersTest, LaysOutByTheLandscapeScreen)
{
    setup.screen = {720, 1000};
    boot();
    const auto clip = slab(200, 100);
    Utilities::layOut(clip, 0.1, Global::stageCenter());
    // A screen of 720 by 1000 counts as 1000 by 720. A tenth of the height gives 72, the clip's
    // 2:1 shape gives the width of 144, and the clip's origin lands on the centre at (500, 360).
    EXPECT_EQ(clip->bounds(), (Rect{500, 360, 144, 72}));
    Utilities::scalingwidth(clip, 0.4);
    EXPECT_DOUBLE_EQ(clip->width(), 400);
    EXPECT_DOUBLE_EQ(clip->height(), 200);
}

TEST_F(HelpersTest, AScrollAreaDragsByItsGapsAndLeavesNothingBehind)
{
    const auto content = slab(3000, 10);
    Utilities::addScroll(scope,
                         {.content = content, .container = stage().handle(), .area = {0, 0, 1000, 500}, .start = 200});
    EXPECT_EQ(content->x(), -200);
    // The drag covers 600, which would take the content from -200 to -800. The check at -700
    // leaves room for what the start of a drag may swallow.
    child.trace({{900, 400}, {300, 400}});
    EXPECT_LT(content->x(), -700);
    scope.close();
    EXPECT_EQ(stage().childCount(), 0);
    EXPECT_EQ(content->parent(), nullptr);
}

TEST_F(HelpersTest, StepsAClipToItsStopFrame)
{
    // Frames as seen after each step from frame 1. A step of 2 goes 1, 3, 5 and so ends on the
    // first frame at or past 4. With two passes the clip goes back to 1 before it runs on to its
    // stop frame.
    const std::pair<Stepping, std::vector<int>> cases[] = {
        {{}, {2, 3, 4, 5}},
        {{.step = 2, .stopAtFrame = 4}, {3, 5}},
        {{.times = 2, .stopAtFrame = 3}, {2, 1, 2, 3}},
    };
    for (const auto& [stepping, expected] : cases) {
        const auto clip = Clip::make(std::make_shared<Symbol>(Symbol{TimelineData{6}}));
        std::vector<int> shown;
        int ends = 0;
        AnimController::fastForward(
            scope, clip, [&] { ++ends; }, stepping);
        // A second call for a clip that is already stepping must neither report an end nor disturb
        // the frames of the first.
        AnimController::fastForward(scope, clip, [] { ADD_FAILURE(); });
        scope.everyFrame([&, clip] { shown.push_back(clip->currentFrame()); });
        child.wait(1s);
        scope.close();
        // The recorder also notes frames on which the clip rests, so repeats in a row are folded
        // into one.
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(HelpersTest, TheShakeSwingsBothWaysAndEndsWhereItBegan)
{
    const auto lock = slab(10, 10);
    lock->setX(100);
    bool done = false;
    ShakeTween::setUp(scope, lock, [&] { done = true; });
    child.wait(80ms);
    // The swing reaches about 50 to either side of 100. The waits add up to 560 ms before the end
    // and 620 ms after it.
    EXPECT_NEAR(lock->x(), 150, 3);
    child.wait(100ms);
    EXPECT_NEAR(lock->x(), 50, 3);
    child.wait(380ms);
    EXPECT_FALSE(done);
    child.wait(60ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(lock->x(), 100);
}

TEST_F(HelpersTest, TheToastAndTheFlashClearUpAfterThemselves)
{
    // Counted before either effect starts, so that a task left running by one of them shows up at
    // the end.
    const int tasks = Task::activeCount();
    Toast::showToast(scope, "Saved to Photos", 0, 1000, 2ms);
    CamFlash::show(scope);
    child.wait(1100ms);
    ASSERT_EQ(stage().childCount(), 1);
    EXPECT_EQ(stage().child("toast")->x(), 500);
    EXPECT_NEAR(stage().child("toast")->y(), 81, 1);
    child.wait(6s);
    EXPECT_EQ(stage().childCount(), 0);
    EXPECT_EQ(Task::activeCount(), tasks);
}

TEST_F(HelpersTest, TheLoadingOverlayCountsItsShowings)
{
    LoadingScreenGP::init();
    // A removal with nothing on show must not count below zero. At -1, the two showings would add
    // up to 1 and the first removal after them would already hide the overlay.
    LoadingScreenGP::removeLoadingScreen();
    LoadingScreenGP::addLoadingScreen();
    host->step();
    LoadingScreenGP::addLoadingScreen();
    LoadingScreenGP::removeLoadingScreen();
    EXPECT_TRUE(Child::see("loadingScreen"));
    LoadingScreenGP::removeLoadingScreen();
    EXPECT_FALSE(Child::see("loadingScreen"));
    EXPECT_EQ(stage().frameRate(), 60);
}

/// The frames of a clip and of every clip within it, in order.
std::vector<int> framesWithin(const Clip& clip)
{
    std::vector<int> frames{clip.currentFrame()};
    for (const NodePtr& child : clip.children())
        if (const ClipPtr inner = child->asClip())
            std::ranges::copy(framesWithin(*inner), std::back_inserter(frames));
    return frames;
}

TEST_F(HelpersTest, TheLoadingOverlayPlaysOnlyWhileItIsShown)
{
    LoadingScreenGP::init();
    host->step();
    LoadingScreenGP::addLoadingScreen();
    const ClipPtr overlay = stage().child("loadingScreen");
    ASSERT_TRUE(overlay);
    child.wait(500ms);
    LoadingScreenGP::removeLoadingScreen();
    const std::vector<int> hidden = framesWithin(*overlay);
    child.wait(1s);
    EXPECT_EQ(framesWithin(*overlay), hidden);
    LoadingScreenGP::addLoadingScreen();
    child.wait(1s);
    const std::vector<int> shown = framesWithin(*overlay);
    // Lists of unequal length would differ anyway and prove nothing about the frames.
    ASSERT_EQ(shown.size(), hidden.size());
    EXPECT_NE(shown, hidden);
}

TEST_F(HelpersTest, EachMoveMakesOneParticleWhileTheTrailIsOn)
{
    ParticleSystem::startSystem();
    // Starting twice must not double the trail: three moves would then make six particles. The
    // press itself makes none.
    ParticleSystem::startSystem();
    Input::current().press(0, {100, 100});
    for (const double x : {200, 300, 400})
        Input::current().move(0, {x, 100});
    EXPECT_EQ(stage().child("particles")->childCount(), 3);
    child.wait(1100ms);
    EXPECT_EQ(stage().child("particles")->childCount(), 0);
    ParticleSystem::stopSystem();
    Input::current().move(0, {500, 100});
    EXPECT_EQ(stage().childCount(), 0);
}

} // namespace
} // namespace pipkinvale
