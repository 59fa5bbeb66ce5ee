/*
 * Checks when adverts may interrupt play and which banner each screen has. The advert probe counts
 * what is shown and keeps an interstitial open until the test dismisses it, so the tests can look
 * at the game and the music before, during and after it.
 */
#include "shell/shared/StageEvents.h"
#include "tests/shell/ShellFixture.h"

namespace pipkinvale {
namespace {

class Pacing : public ShellFixture {
protected:
    // Set before a test starts the app. A test that wants no adverts clears the flags first.
    Pacing() { probes.flags = {"Show_Ads"}; }

    /// Whether play went on at once.
    bool finishRound(int count)
    {
        // Cleared first, because the action may run inside adsForGames() or only once the slot is
        // over. In the second case wentOn turns true after this method has returned false.
        wentOn = false;
        shell().adsForGames(
            round, [this] { wentOn = true; }, count);
        return wentOn;
    }

    // Lives as long as the test, so content that ends has to stop its slot without help from this
    // scope.
    Scope round;
    bool wentOn = false;
};

TEST_F(Pacing, EveryThirdRoundTakesASlotAndThenNoneForNinetySeconds)
{
    startInContent("Memory_games");
    EXPECT_TRUE(finishRound(2));
    EXPECT_FALSE(finishRound(3));
    EXPECT_TRUE(Child::see("loadingScreen"));
    child().wait(1100ms);
    // The back key must not cut the slot short: the interstitial still comes, between 1.1 and 3.1
    // seconds in.
    device().pressBackKey();
    EXPECT_EQ(probes.interstitialsShown, 0);
    child().wait(2s);
    EXPECT_EQ(probes.interstitialsShown, 1);
    EXPECT_FALSE(wentOn);
    child().wait(200ms);
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(Child::see("loadingScreen"));
    EXPECT_EQ(stage().frameRate(), 60);

    probes.dismissInterstitial();
    child().wait(89s);
    // At 89 seconds even a multiple of three goes straight on. Two seconds later the pause is
    // over, and 0 counts as a multiple of three.
    EXPECT_TRUE(finishRound(6));
    child().wait(2s);
    EXPECT_FALSE(finishRound(0));
}

TEST_F(Pacing, NothingIsShownWithAdvertsOff)
{
    probes.flags = {};
    startInContent();
    EXPECT_TRUE(finishRound(3));
    app->leave();
    EXPECT_EQ(probes.interstitialsShown, 0);
    EXPECT_FALSE(probes.showsBottomBanner);
}

TEST_F(Pacing, ContentThatEndsDuringASlotTakesTheSlotWithIt)
{
    startInContent("GV_storygames");
    finishRound(3);
    stage().dispatch(events::BackFromGames);
    EXPECT_FALSE(Child::see("loadingScreen"));
    EXPECT_TRUE(mixer().isPlaying(menuTune));
    child().wait(5s);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(probes.interstitialsShown, 0);
}

TEST_F(Pacing, TheBackButtonShowsAnInterstitialAndTheMusicWaitsForItsEnd)
{
    startInContent();
    child().tap("homeButton");
    EXPECT_EQ(probes.interstitialsShown, 1);
    EXPECT_FALSE(Child::see("loadingScreen"));
    child().wait(1500ms);
    EXPECT_EQ(shell().currFrame(), Screen::Games);
    // The way back goes on beneath the advert, but the music waits until the dismissal makes the
    // device active again.
    child().wait(1s);
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
    EXPECT_FALSE(mixer().isPlaying(menuTune));
    probes.dismissInterstitial();
    EXPECT_TRUE(mixer().isPlaying(menuTune));
}

TEST_F(Pacing, EachScreenShowsItsOwnBanner)
{
    const auto banners = [this] {
        child().wait(1500ms);
        return std::string(probes.showsTopBanner ? "top" : "") + (probes.showsBottomBanner ? "bottom" : "");
    };
    start();
    app->goToList();
    EXPECT_EQ(banners(), "top");
    app->openCategory("Puzzles_games");
    EXPECT_EQ(banners(), "bottom");
    app->launch("o_1");
    EXPECT_EQ(banners(), "");

    startOnCategory("ColoringPage_games");
    EXPECT_EQ(banners(), "");
}

} // namespace
} // namespace pipkinvale
