#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

/// Five stars fill the bar.
constexpr int starsToWin = 5;

/// Flies through the moon story's space, and lands.
struct StarFlight : moon::MoonStory {
    StarFlight() { openAt(flight, "rocket"); }

    static int fill() { return Child::see("cmpBar")->child("loadingBar")->currentFrame(); }
};

TEST_F(StarFlight, TheScrollWaitsOnceWithTheHandOnTheFirstStarUntilATap)
{
    child.wait(5s);
    const auto waiting = Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("star"); });
    const ClipPtr hand = Child::see("tapHand");
    ASSERT_TRUE(hand);
    const auto first = std::ranges::min_element(waiting, {}, [](const ClipPtr& star) { return star->x(); });
    // The hand points where the star stood when the scroll halted, before that frame's move.
    EXPECT_NEAR(hand->x(), (*first)->x(), Global::width() / 90);
    EXPECT_EQ(hand->y(), (*first)->y());
    EXPECT_LE((*first)->x(), 0.8 * Global::width());
    const double stoppedAt = (*first)->x();
    child.wait(1s);
    EXPECT_EQ((*first)->x(), stoppedAt);

    child.tap(*first);
    EXPECT_FALSE(Child::see("tapHand"));
    child.wait(300ms);
    EXPECT_EQ(fill(), 8);
    EXPECT_EQ(mixer().timesPlayed("SfxBeep3"), 1);
    child.wait(10s);
    EXPECT_FALSE(Child::see("tapHand")) << "the scroll halts only once";
}

TEST_F(StarFlight, OneStarFliesAtATimeAndAStarOnItsWayAtTheWinWinsNothingMore)
{
    collectStars(child, starsToWin - 1);
    EXPECT_EQ(fill(), 29);
    child.waitFor("the bar to rest", [] { return Child::see("cmpBar")->currentFrame() == 1; });
    // Two taps at once: the second star must wait for the first to land.
    child.waitFor("two stars", [] {
        return Child::seeAll([](const ClipPtr& clip) {
                   return clip->name().starts_with("star") && clip->x() > 0 && clip->x() < Global::width();
               }).size() >= 2;
    });
    const auto inView = Child::seeAll([](const ClipPtr& clip) {
        return clip->name().starts_with("star") && clip->x() > 0 && clip->x() < Global::width();
    });
    child.tap(inView[0]);
    child.tap(inView[1]);
    child.waitFor("the fifth star", [] { return fill() == 36; });
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 0) << "the bar is judged when its bounce ends";

    // Another star sets off while the bar still bounces, and lands after the win.
    child.wait(120ms);
    collectStars(child, 1);
    EXPECT_EQ(mixer().timesPlayed("SfxBeep3"), starsToWin + 1);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
    ASSERT_TRUE(Child::see("confity"));
    const int beeps = mixer().timesPlayed("SfxBeep3");
    collectStars(child, 1);
    EXPECT_EQ(mixer().timesPlayed("SfxBeep3"), beeps) << "no star answers after the win";

    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1) << "the confetti plays once";
    child.waitFor("the landing", [this] { return storyFrame() == flight + 1; });
}

} // namespace
} // namespace pipkinvale::stories
