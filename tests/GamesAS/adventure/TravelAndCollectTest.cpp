/*
 * Plays the collecting scene through what can be seen of it: the bar, the items passing by, the
 * hand that hints at a tap, and the sounds. Items are found anew at every look because they move,
 * and fillTheBar() repeats tapAnItem() until the bar is full and the next round has begun. The
 * tests build on these helpers to check the order of the kinds, the handling of quick taps and the
 * halt before the first tap.
 */
#include "platform/device/Device.h"
#include "shell/shared/Global.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

struct TravelAndCollectTest : AppFixture {
    void open(const std::string& vehicle) { app.open("TravelAndCollect_games", "TravelAndCollect_" + vehicle); }

    static ClipPtr content() { return Child::see("cmpBar")->parent(); }
    static int kindShown() { return Child::see("cmpBar")->child("mainmc.mc")->currentFrame(); }
    static bool handShows() { return Child::see("tapHand") != nullptr; }

    /// The items in the middle of the screen, from left to right.
    static std::vector<ClipPtr> itemsInSight()
    {
        // The margins keep out items that are just coming or going: at a width of 1920, a centre
        // between 192 and 1632 counts.
        auto items = Child::seeAll([](const ClipPtr& clip) {
            const double x = clip->stageBounds().centre().x;
            return clip->name().starts_with("star") && x > 0.1 * Global::width() && x < 0.85 * Global::width();
        });
        std::ranges::sort(items, {}, [](const ClipPtr& item) { return item->x(); });
        return items;
    }

    ClipPtr tapAnItem()
    {
        child.waitFor("an item in sight", [] { return !itemsInSight().empty(); });
        const ClipPtr item = itemsInSight().front();
        child.tap(item);
        return item;
    }

    void fillTheBar()
    {
        // The bound of 40 taps ends the loop if the bar does not fill.
        for (int taps = 0; !Child::see("confity"); ++taps) {
            ASSERT_LT(taps, 40);
            tapAnItem();
            child.wait(300ms);
        }
        // Without this wait kindShown() could still read the round that has just ended.
        child.waitFor("the next round", [] { return !Child::see("confity") && !itemsInSight().empty(); });
    }
};

TEST_F(TravelAndCollectTest, TheGarbageTruckCollectsThreeKindsInTurnAndTheOthersTwo)
{
    open("garbagetruck");
    std::vector<int> kinds{kindShown()};
    for (int round = 1; round <= 3; ++round) {
        fillTheBar();
        kinds.push_back(kindShown());
    }
    // Four readings show one whole turn: the fourth equals the first, and the three before it are
    // all different.
    EXPECT_EQ(kinds[3], kinds[0]);
    EXPECT_THAT(std::vector(kinds.begin(), kinds.end() - 1), UnorderedElementsAre(1, 2, 3));
    app.leave();

    open("submarine");
    const int first = kindShown();
    fillTheBar();
    // The kinds are frames 1 and 2, so 3 - first is the other one.
    EXPECT_EQ(kindShown(), 3 - first);
}

TEST_F(TravelAndCollectTest, OneItemFliesAtATimeAndLeavingMidFlightPlaysNoBeep)
{
    open("rocket");
    child.waitFor("the hint", [] { return handShows(); });
    const Point still = itemsInSight().front()->position();
    child.wait(500ms);
    EXPECT_EQ(itemsInSight().front()->position(), still) << "The scene waits for the first tap.";

    tapAnItem();
    EXPECT_FALSE(handShows());
    child.waitFor("two items in sight", [] { return itemsInSight().size() >= 2; });
    const auto items = itemsInSight();
    // Both are pressed with no wait between them, so one should still be flying. Together with the
    // first tap that makes two beeps, not three.
    for (const ClipPtr& item : {items[0], items[1]}) {
        child.pressAt(*Child::reach(item));
        child.lift();
    }
    child.wait(300ms);
    EXPECT_EQ(mixer().timesPlayed("SfxBeep3"), 2);

    tapAnItem();
    child.wait(50ms);
    device().pressBackKey();
    child.wait(1s);
    EXPECT_EQ(mixer().timesPlayed("SfxBeep3"), 2);
}

TEST_F(TravelAndCollectTest, ATapBeforeTheHaltMeansThatTheSceneNeverHalts)
{
    open("train");
    tapAnItem();
    // 192 steps of 42 ms watch for about eight seconds.
    for (int frame = 0; frame < 24 * 8; ++frame) {
        child.wait(42ms);
        ASSERT_FALSE(handShows());
    }
}

} // namespace
} // namespace pipkinvale
