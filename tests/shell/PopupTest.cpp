/*
 * Opens the settings, rating and video popups over the menus and checks what they change, what
 * they remember and which links they open. Each test begins with a started app from SetUp().
 * Restarting the app or starting a new one in the middle of a test shows what is kept, or what
 * depends on the settings.
 */
#include "platform/data/Url.h"
#include "services/RateBox.h"
#include "shell/shared/Global.h"
#include "shell/shared/Language.h"
#include "tests/shell/ShellFixture.h"

namespace pipkinvale {
namespace {

class Popup : public ShellFixture {
protected:
    void SetUp() override { start(); }

    void openSettings()
    {
        app->goToList();
        child().tap("settingButton");
        child().wait(700ms);
    }
    static bool listSpeaks(const std::string& code)
    {
        // Compares the label with the text that Language gives for the code, so the tests hold no
        // translations of their own.
        return Child::see("Puzzles_games")->textField("txt")->text() ==
               Language::textIn(code, "Puzzles", "Puzzles").text;
    }
};

TEST_F(Popup, TheMusicSwitchIsRemembered)
{
    openSettings();
    child().tap("SoundBtn");
    EXPECT_FALSE(mixer().isPlaying(menuTune));

    app->restart();
    openSettings();
    // The tune is not started at all after the restart, rather than started and then muted. Frame
    // 2 of the button is its off state.
    EXPECT_EQ(mixer().timesPlayed(menuTune), 0);
    EXPECT_EQ(Child::see("SoundBtn")->currentFrame(), 2);
    child().tap("SoundBtn");
    EXPECT_TRUE(mixer().isPlaying(menuTune));
}

TEST_F(Popup, ALanguageChosenWhileAllIsStillSlidingInRelabelsTheList)
{
    waitUntilReadyOn(Screen::HomeScreen);
    child().tap("HomeScreen");
    child().waitFor("the train", [] { return shell().currFrame() == Screen::SelectionScreen; });
    child().wait(200ms);
    child().tap("settingButton");
    child().wait(250ms);
    tapAtOnce(Child::see("languageSelector"));
    tapAtOnce(Child::see("de"));
    // Guards the point of the test: were the list already at rest here, the choice would not come
    // while it slides in.
    ASSERT_FALSE(shell().isReady());

    device().pressBackKey();
    child().wait(3s);
    EXPECT_FALSE(shell().isPopupOpen());
    EXPECT_TRUE(listSpeaks("de"));
    app->openCategory("Puzzles_games");
}

TEST_F(Popup, TheLanguageListOpensAtTheCurrentLanguageAndRatingKeepsTheChoice)
{
    Global::setCurrentLanguage("id");
    openSettings();
    child().tap("languageSelector");
    EXPECT_TRUE(Child::reach(Child::see("id")));
    // The list has scrolled to the current language, which puts "en" out of reach.
    EXPECT_FALSE(Child::reach(Child::see("en")));
    child().tap("pl");

    // Leaves the settings by way of the rating popup instead of closing them, and the new language
    // must still take hold.
    child().tap("RateBtn");
    EXPECT_FALSE(Child::see("settingsPopup"));
    EXPECT_TRUE(listSpeaks("pl"));
    child().tap("CloseBtn");
    EXPECT_FALSE(shell().isPopupOpen());
    EXPECT_EQ(stage().frameRate(), 60);
}

TEST_F(Popup, TheFifthReturnAsksForARatingUntilOneIsGiven)
{
    app->openCategory("Puzzles_games");
    // Gives the number of the return that brought up the rating popup, or 0 if six returns pass
    // without it.
    const auto returnsUntilAsked = [this] {
        for (int returns = 1; returns <= 6; ++returns) {
            app->launch("o_1");
            app->leave();
            if (shell().isPopupOpen())
                return returns;
        }
        return 0;
    };
    EXPECT_EQ(returnsUntilAsked(), 5);
    child().tap("CloseBtn");
    // Closing without a rating starts the count again, so it takes another five returns.
    EXPECT_EQ(returnsUntilAsked(), 5);

    child().tap("star_3");
    child().tap("star_1");
    // The later tap on star 1 does not take back star 3, which stays on frame 2, while star 4 was
    // never reached.
    EXPECT_EQ(Child::see("star_3")->currentFrame(), 2);
    EXPECT_EQ(Child::see("star_4")->currentFrame(), 1);
    child().tap("RateBtn");
    EXPECT_EQ(returnsUntilAsked(), 0);
}

TEST_F(Popup, FeedbackOpensAnEncodedMail)
{
    child().tap("rateUs");
    child().tap("FeedbackBtn");
    ASSERT_EQ(device().openedLinks().size(), 1u);
    const std::string& link = device().openedLinks().front();
    // The raw link has no blank or line break, yet the parsed body has its line breaks back, so
    // they travelled encoded.
    EXPECT_EQ(link.find_first_of(" \n"), std::string::npos);
    EXPECT_THAT(Url::parse(link)->parameter("body").value(), HasSubstr("us : \n\n\n\n****"));
    // Writing feedback does not count as giving a rating.
    EXPECT_FALSE(RateBox::isDone());
}

TEST_F(Popup, ALinkOrMailWithoutAnAddressDoesNotShow)
{
    for (const bool hasAddresses : {true, false}) {
        if (!hasAddresses) {
            // The first round uses the app from SetUp(). The second needs a new one, made after
            // the settings have been emptied.
            settings = {};
            start();
        }
        openSettings();
        for (const char* link : {"privacypolicy", "termsofservice"})
            EXPECT_EQ(Child::see(link) != nullptr, hasAddresses) << link;
        child().tap("RateBtn");
        child().waitToReach("star_5");
        EXPECT_EQ(Child::see("FeedbackBtn") != nullptr, hasAddresses);
        EXPECT_TRUE(Child::reach(Child::see("RateBtn")));
        child().tap("CloseBtn");
    }
}

TEST_F(Popup, AVideoLeadsToTheStoreOnlyFromItsLastFrameAndThroughTheGate)
{
    app->goToList();
    app->scrollToAndTap("QuilletMoreApp");
    // A second tap on the same button must not open a second video.
    tapAtOnce(Child::see("QuilletMoreApp"));
    EXPECT_EQ(Child::seeAll([](const ClipPtr& clip) { return clip->name() == "promotionVideo"; }).size(), 1u);

    const ClipPtr film = Child::see("promotionVideo")->child("clip");
    // Too early: the film has not reached its last frame, so this tap must not bring up the gate.
    child().tap(film);
    child().waitFor("the last frame", [&] { return film->isOnLastFrame(); });
    EXPECT_FALSE(Child::see("parental_lock"));
    child().tap(film);
    for (const char* digit : {"one", "nine", "eight", "zero"})
        child().tap(digit);
    child().waitFor("the video to close", [] { return !shell().isPopupOpen(); });
    // The equals sign within the referrer is written as %3D, so it stays part of that one
    // parameter's value.
    EXPECT_THAT(device().openedLinks(), ElementsAre(HasSubstr("details?id=games&referrer=utm_source%3D")));
    EXPECT_EQ(stage().frameRate(), 60);
}

TEST_F(Popup, AVideoThatOutlivesTheListCanStillBeClosed)
{
    app->goToList();
    app->scrollToAndTap("DuroririzMoreApp");
    // The list goes away beneath the open video. The video must still cover the home screen, play
    // on and take its own close button.
    device().pressBackKey();
    EXPECT_FALSE(Child::reach(Child::see("rateUs")));
    EXPECT_TRUE(child().waitUpTo(100ms, [] { return mixer().isPlaying("DuroririzVideo"); }));
    child().tap("closeBtn");
    EXPECT_FALSE(mixer().isPlaying("DuroririzVideo"));
    app->goToList();
}

} // namespace
} // namespace pipkinvale
