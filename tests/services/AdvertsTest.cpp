/*
 * Drives the advert handlers against the example site and checks what reaches the stage, the
 * device and the request log. A test first starts one of two networks: the main one directly, the
 * second through the fetched flags. Then it asks for banners or interstitials and moves time on
 * with child.wait or settle. The shell's gateRestarts counter serves as the signal that an
 * interstitial was closed or failed to load. The answer set for /adverts.json decides whether
 * loads succeed, and it stays in force across restart().
 */
#include "tests/services/ServicesFixture.h"

namespace pipkinvale {
namespace {

class AdvertsTest : public ServicesFixture {
protected:
    void startMainNetwork()
    {
        Global::setAdsSupported(true);
        AdsHandler::init();
        settle();
    }

    void startSecondNetwork()
    {
        // The network is not started directly: setup fetches the flags first and gets init as its
        // callback, so the flags must be served before setup is called.
        Global::setAdsSupported(true);
        site.serve("/flags.json", R"({"Show_Ads": true, "ironsource_russia_gp": true})");
        RemoteConfigFirebase::setup(scope, IronSourceAdsHandler::init);
        settle();
    }

    void loadInterstitial()
    {
        AdsHandler::loadInterstitialAd();
        settle();
    }

    void breakTheList() { site.answer("/adverts.json", {.status = 503}); }
    // Puts the list file back in place of the 503 answer, so that later loads can succeed.
    void mendTheList() { site.serve("/adverts.json", *readFile(PIPKINVALE_SITE_DIR "/adverts.json")); }
    int listRequests() const { return requestsFor("/adverts.json"); }
};

TEST_F(AdvertsTest, TheTopBannerShowsASecondAfterTheLastRequestUnlessHidden)
{
    AdsHandler::showBannerAd();
    startMainNetwork();
    // The second request, 900 ms after the first, starts the one-second delay afresh. At 1800 ms
    // the first would long be due, yet no list has been asked for; settle() then takes the wait
    // since the second request to 1600 ms. The zero also shows that the banner call made before
    // the network started sent nothing.
    AdsHandler::check_n_showBannerAd_forTop();
    child.wait(900ms);
    AdsHandler::check_n_showBannerAd_forTop();
    child.wait(900ms);
    EXPECT_EQ(listRequests(), 0);
    settle();
    EXPECT_TRUE(Child::see("topBanner"));
    EXPECT_EQ(site.requests("/adverts.json").at(0).query,
              "kind=banners&unit=example-banner&childDirected=true&maxContentRating=G&consent=unknown");

    // Hiding must cancel a show that is still waiting out its delay, not just remove a visible
    // banner; two seconds is well past that delay.
    AdsHandler::check_n_showBannerAd_forTop();
    AdsHandler::hideBannerAd_forTop();
    child.wait(2s);
    EXPECT_EQ(stage().childCount(), 0);
}

TEST_F(AdvertsTest, ATopBannerThatFinishesLoadingShowsByItselfOnlyInAGame)
{
    startMainNetwork();
    for (const bool inGame : {false, true}) {
        shell->inGame = inGame;
        AdsHandler::loadBannerAds_forTop();
        child.wait(2s);
        EXPECT_EQ(bool(Child::see("topBanner")), inGame);
    }
}

TEST_F(AdvertsTest, AnInterstitialDeactivatesTheAppUntilItIsClosed)
{
    startMainNetwork();
    AdsHandler::showBannerAd();
    loadInterstitial();
    // Both ways of closing have to give the same result, so the loop runs once for the button and
    // once for the back key.
    const Action closings[] = {[&] { child.tap("close"); }, [] { device().pressBackKey(); }};
    for (int closed = 0; const Action& close : closings) {
        ASSERT_TRUE(AdsHandler::isInterstitialReady());
        AdsHandler::showInterstitialAd();
        EXPECT_FALSE(AdsHandler::isInterstitialReady());
        // Activating the device while the advert is up must not last: after settle() the app is
        // inactive again.
        device().setActive(true);
        settle();
        EXPECT_FALSE(device().isActive());
        EXPECT_FALSE(Child::see("bottomBanner"));

        close();
        EXPECT_TRUE(device().isActive());
        EXPECT_FALSE(Child::see("interstitial"));
        EXPECT_TRUE(Child::see("bottomBanner"));
        EXPECT_EQ(shell->gateRestarts, ++closed);
        // Gives the next interstitial time to load. No load is requested here, yet the next pass
        // asserts that one is ready.
        settle();
    }
}

TEST_F(AdvertsTest, WhatFailedStaysOffUntilTheBackOffHasPassed)
{
    startMainNetwork();
    breakTheList();
    AdsHandler::showBannerAd();
    AdsHandler::check_n_showBannerAd_forTop();
    // The top banner sends its request only after its delay, so this wait is needed for its load
    // to fail too.
    child.wait(1s);
    loadInterstitial();
    EXPECT_EQ(shell->gateRestarts, 1);

    mendTheList();
    AdsHandler::showBannerAd();
    // About 89.7 s after the first failure the count is still three, one for each kind of advert,
    // so the new banner call sent nothing. Three seconds later all three can load again, and the
    // interstitial does so without being asked.
    child.wait(88s);
    EXPECT_EQ(listRequests(), 3);

    child.wait(3s);
    AdsHandler::showBannerAd();
    AdsHandler::check_n_showBannerAd_forTop();
    child.wait(2s);
    EXPECT_TRUE(AdsHandler::isInterstitialReady());
    EXPECT_TRUE(Child::see("bottomBanner"));
    EXPECT_TRUE(Child::see("topBanner"));
}

TEST_F(AdvertsTest, ABadListOrPictureIsAFailedLoad)
{
    std::vector<Answer> answers = badAnswers;
    // A valid PNG, but 3000 by 10 pixels: a picture can be refused for its shape as well as for
    // broken bytes.
    answers.push_back({.body = host->screenshot().scaled(3000, 10).toPng()});
    for (const char* path : {"/pictures/poster-library.png", "/adverts.json"}) {
        for (const Answer& bad : answers) {
            site.answer(path, bad);
            restart();
            startMainNetwork();
            AdsHandler::loadInterstitialAd();
            // Waits for the failure signal instead of a fixed time, because a silent or endless
            // answer takes longer to fail than a plain error status. The counter starts at zero
            // since restart() builds a new shell.
            EXPECT_TRUE(host->runUntil([&] { return shell->gateRestarts == 1; })) << path;
            EXPECT_FALSE(AdsHandler::isInterstitialReady());
        }
    }
}

TEST_F(AdvertsTest, TheSecondNetworkServesInterstitialsAndNoBanners)
{
    startSecondNetwork();
    AdsHandler::showBannerAd();
    AdsHandler::check_n_showBannerAd_forTop();
    loadInterstitial();
    AdsHandler::showInterstitialAd();
    child.tap("close");
    child.wait(2s);
    EXPECT_TRUE(AdsHandler::isInterstitialReady());
    EXPECT_EQ(shell->gateRestarts, 1);
    // Two requests are the first load and the one that follows closing. Both are for
    // interstitials, so the two banner calls sent none.
    EXPECT_THAT(site.requests("/adverts.json"),
                AllOf(SizeIs(2), Each(Field(&tests::TestServer::Request::query,
                                            StartsWith("kind=interstitials&unit=0123abcde&childDirected=true")))));
    EXPECT_EQ(requestsFor("/consent.json"), 0);
}

TEST_F(AdvertsTest, TheSecondNetworkGivesUpAfterTwentyFailures)
{
    startSecondNetwork();
    breakTheList();
    loadInterstitial();
    // Unlike the main network, this one retries without a long pause: twenty attempts fit into
    // these few seconds.
    child.wait(5s);
    EXPECT_EQ(listRequests(), 20);
    EXPECT_EQ(shell->gateRestarts, 19);
    // With nothing loaded, a show call sends one more request, the 21st, and its failure does not
    // start another series.
    AdsHandler::showInterstitialAd();
    child.wait(5s);
    EXPECT_EQ(listRequests(), 21);
}

} // namespace
} // namespace pipkinvale
