/*
 * Runs the whole app from its settings file and plays it as a child would, by tapping named clips
 * and waiting until others can be reached. It covers the joints between services and screens:
 * consent, promotion, banners, interstitials, sound and the start-up wait.
 */
#include "shell/MainScript.h"
#include "tests/support/ExampleSite.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace pipkinvale {
namespace {

/// The whole app, with the example settings.
class InTheAppTest : public ::testing::Test {
protected:
    // Runs after each test while app is still alive, so an error logged anywhere along the way
    // fails the test.
    ~InTheAppTest() override { EXPECT_THAT(app.errors(), ::testing::IsEmpty()); }

    // Must be declared before app, which reads its settings file from the site, and so also
    // outlives it.
    tests::ExampleSite site;
    TestApp app{{.settingsFile = site.settingsFile()}};
    Child& child = app.child;
};

TEST_F(InTheAppTest, FromConsentThroughPromotionAndBannersToAnInterstitial)
{
    child.tap("I agree");
    child.tap("playClickableArea");
    child.waitToReach("promotedApp");
    app.goToList();
    EXPECT_FALSE(Child::see("promotedApp"));
    child.waitToReach("topBanner");
    app.openCategory("Puzzles_games");
    child.waitToReach("bottomBanner");
    EXPECT_FALSE(Child::see("topBanner"));

    child.tap("homeButton");
    child.waitToReach("interstitial");
    EXPECT_THAT(mixer().playing(), ::testing::IsEmpty());
    const ClipPtr close = Child::see("close");
    // The wait is expected to time out: for five seconds nothing may cover the close button.
    EXPECT_FALSE(child.waitUpTo(5s, [&] { return !Child::reach(close); })) << "the app came up over the advert";
    child.tap("close");
    child.wait(5s);
    EXPECT_TRUE(app.isOn(Screen::SelectionScreen));
    // Sound was silent during the advert and has to come back afterwards, once and not doubled.
    EXPECT_THAT(mixer().playing(), ::testing::SizeIs(1));
    EXPECT_THAT(site.requests("/events"), ::testing::SizeIs(1));

    // The stored answer holds in the second run, so the play button comes within reach without the
    // consent form being answered again.
    app.restart();
    child.waitToReach("playClickableArea", 4s);
}

TEST_F(InTheAppTest, ASilentServerKeepsTheChildOnTheSplashForAFewSecondsOnly)
{
    site.answer("/flags.json", {.manner = tests::TestServer::Answer::Manner::Silent});
    app.restart();
    // The splash is still up after four seconds and must give way to the home screen within the
    // next four, although the flags never arrive.
    child.wait(4s);
    EXPECT_TRUE(Child::see("splashScreen"));
    EXPECT_TRUE(child.waitUpTo(4s, [this] { return app.isOn(Screen::HomeScreen); }));
    EXPECT_FALSE(Child::see("splashScreen"));
}

} // namespace
} // namespace pipkinvale
