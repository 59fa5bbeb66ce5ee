/*
 * Checks how settings steer the services: which addresses the links open, what happens when there
 * are no settings, and how a settings file is refused. A test that changes the settings has to
 * call restart(), because the fixture has already built the services from the earlier ones.
 */
#include "tests/services/ServicesFixture.h"

namespace pipkinvale {
namespace {

using SettingsTest = ServicesFixture;

void openEveryLink()
{
    Links::openPrivacyPolicy();
    Links::openTermsOfService();
    // The referrer is passed in encoded form and must come out unchanged, not encoded again. The
    // mail texts are plain, and the service encodes them: "&" becomes %26 and the line break %0A.
    Links::openStorePage(StoreApp::Rhymes, "a%3Db");
    Links::openSupportMail("Hello & all", "one\ntwo");
}

TEST_F(SettingsTest, LinksLeadToTheAddressesThatAreSet)
{
    openEveryLink();
    EXPECT_THAT(device().openedLinks(),
                ElementsAre("https://example.org/privacypolicy.php", "https://example.org/terms_of_service.php",
                            "https://store.example.org/store/apps/details?id=org.example.rhymes&referrer=a%3Db",
                            "mailto:support@example.org?subject=Hello%20%26%20all&body=one%0Atwo"));
}

TEST_F(SettingsTest, WithoutSettingsNothingLeavesTheDevice)
{
    settings = {};
    restart();
    openEveryLink();
    MoreApps::init();
    SplashScreenMoreApps::init();
    RemoteConfigFirebase::setup(scope, [] { ADD_FAILURE(); });
    FirebaseHandler::init();
    FirebaseHandler::fireEvent(FirebaseHandler::SETTING, "Settings_clicked");
    AdsHandler::init();
    IronSourceAdsHandler::init();
    RateBox::init();
    RateBox::NativePopUp();
    bool offline = false;
    Connectivity::checkInternetConnection(
        scope, [] { ADD_FAILURE(); }, [&] { offline = true; });
    // The result must not arrive within the call itself, even with no probes to ask; it is there
    // after settle().
    EXPECT_FALSE(offline);
    settle();
    // Asked for only after the handlers have had time to start, so that the silence is not just
    // due to calling too early.
    AdsHandler::loadInterstitialAd();
    AdsHandler::showBannerAd();
    settle();

    EXPECT_TRUE(offline);
    EXPECT_EQ(http().sentCount(), 0);
    EXPECT_THAT(device().openedLinks(), IsEmpty());
    EXPECT_EQ(stage().childCount(), 0);
}

TEST_F(SettingsTest, RefusesABrokenFileAndDropsAnAddressThatIsNotOfTheWeb)
{
    // Valid JSON, but a list instead of a record. Like the absent file, it has to raise an error
    // that names the file.
    writeFile(home.path() + "/list.json", "[]");
    for (const char* name : {"/list.json", "/absent.json"})
        EXPECT_THAT([&] { Settings::read(home.path() + name); }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
    // A single bad address does not spoil the rest: it is emptied with a warning instead of an
    // error.
    EXPECT_EQ(Settings::parse(R"({"website": "file:///etc"})").website, "");
    EXPECT_THAT(host->log().warnings, SizeIs(1));
}

} // namespace
} // namespace pipkinvale
