/*
 * Starts the whole app against an example web site and checks which screen follows the splash,
 * whether adverts get ready and when the strip of promoted apps shows. A test first prepares the
 * site, the settings and the stored consent, then start() builds the app from them. The app has to
 * go before the site it was built on, which the order of the fields sees to at the end of a test
 * and app.reset() within one.
 */
#include "app/App.h"
#include "services/adverts/AdsHandler.h"
#include "services/consent/UMPLoadingScene.h"
#include "shell/shared/Global.h"
#include "tests/support/ExampleSite.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace pipkinvale {
namespace {

using namespace ::testing;

/// The whole app with the example site, from the splash to the home screen.
class StartUpTest : public Test {
protected:
    // Dereferences app, so a test must have called start() and still hold the app when it ends.
    ~StartUpTest() override { EXPECT_THAT(app->errors(), IsEmpty()); }

    void start(const DeviceProfile& device = {})
    {
        app.reset();
        const auto makeApp = [this] {
            // Reads the settings field when the app is made, so a test changes it before start().
            return std::make_unique<App>(settings, Providers::of(settings), GameRegistry{});
        };
        app.emplace(TestApp::Setup{.device = device, .makeApp = makeApp});
    }

    std::string screenAfterSplash()
    {
        app->child.waitFor("the splash to end", [] { return !Child::see("splashScreen"); });
        app->child.wait(100ms);
        // The consent wait is asked about first, so it counts whatever screen the shell is on.
        if (UMPLoadingScene::checkForLoadingActive())
            return "wait";
        return app->isOn(Screen::GridMoreApps) ? "grid" : app->isOn(Screen::HomeScreen) ? "home" : "nothing";
    }

    // Declared in order of need: settings reads the file that site provides, and app, being last,
    // is destroyed first.
    std::optional<tests::ExampleSite> site{std::in_place};
    Settings settings = Settings::read(site->settingsFile());
    std::optional<TestApp> app;
};

TEST_F(StartUpTest, TheSplashLeadsToTheConsentWaitTheGridOrTheHomeScreen)
{
    struct Case {
        const char* what;
        const char* screen;
        const char* flags = R"({"Show_Ads": true})";
        const char* absentFile = "/none";
        bool hasConsent = false;
        const char* system = "Linux";
    };
    constexpr const char* gridFeed = "/versionInfo/GVduvizevud-lanternfoxstyle_Android.txt";
    for (const Case& each : {
             Case{"a first start", "wait"},
             {.what = "consent is stored", .screen = "grid", .hasConsent = true},
             {.what = "consent, and no feed", .screen = "home", .absentFile = gridFeed, .hasConsent = true},
             {.what = "offline, though the feed is ready", .screen = "home", .absentFile = "/flags.json"},
             {.what = "a desktop that needs no consent", .screen = "grid", .system = "Windows 11"},
             {"adverts are off", "grid", "{}"},
             {"the second network", "grid", R"({"Show_Ads": true, "ironsource_russia_gp": true})"},
         }) {
        app.reset();
        site.emplace().serve("/flags.json", each.flags);
        // Comes after serve(), so that in the offline case the 404 takes the place of the flags
        // just served. Cases with nothing absent spend it on "/none".
        site->answer(each.absentFile, {.status = 404});
        settings = Settings::read(site->settingsFile());
        start({.systemName = each.system});
        if (each.hasConsent)
            store("UMPStatus").set("status", true);

        EXPECT_EQ(screenAfterSplash(), each.screen) << each.what;
        const bool showsAdverts = store("CountryWiseAds").get("showCountryAds").boolean();
        // Checks both directions: ready within the second where the stored value says adverts
        // show, and still not ready after it elsewhere.
        EXPECT_EQ(app->child.waitUpTo(1s, AdsHandler::isInterstitialReady), showsAdverts) << each.what;
    }
}

TEST_F(StartUpTest, WithoutSettingsItGoesStraightHomeAndLeavesNoRoomForBanners)
{
    settings = {};
    start();
    EXPECT_EQ(screenAfterSplash(), "home");
    EXPECT_FALSE(Global::isAdsSupported());
    app->goToList();
    EXPECT_EQ(http().sentCount(), 0);
}

TEST_F(StartUpTest, TheHomeScreenHasItsStripAtEveryRestAndNowhereElse)
{
    site->serve("/flags.json", "{}");
    start();
    Child& child = app->child;
    child.tap("playClickableArea");
    EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("promotedApp") != nullptr; })) << "during the intro";

    // The first rest follows the intro, the second the way back from the list. Each opens one
    // link, so rest is also the number of links expected so far.
    for (std::size_t rest = 1; rest <= 2; ++rest) {
        const ClipPtr icon = child.waitToReach("promotedApp");
        EXPECT_LE(Child::see("tavvyPromo")->stageBounds().bottom(), icon->stageBounds().y);
        child.tap(Child::seeAll([](const ClipPtr& clip) { return clip->name() == "promotedApp"; }).front());
        EXPECT_THAT(device().openedLinks(), SizeIs(rest));
        EXPECT_TRUE(app->isOn(Screen::HomeScreen));

        child.tap("rateUs");
        EXPECT_FALSE(Child::reach(icon)) << "under the rating popup";
        child.tap("CloseBtn");

        app->goToList();
        EXPECT_TRUE(stage().nodeAt(Global::at(0.5, 0.95))->isInside(*Child::see("categoryList")));
        child.tap("homeButton");
    }
}

} // namespace
} // namespace pipkinvale
