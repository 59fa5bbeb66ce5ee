/*
 * Walks through the menus as a child would, from the splash over the home screen and the train of
 * categories to a category's own list, and back. The tests steer by taps, by the back key and by
 * stepping the host, then read the shell's current screen, the clips on the stage and the mixer.
 * Much of it is about timing: input that comes while a screen is still arriving must not count,
 * and each move goes one screen only.
 */
#include "platform/display/Bitmap.h"
#include "shell/shared/Global.h"
#include "tests/shell/ShellFixture.h"

#include <set>

namespace pipkinvale {
namespace {

using Menus = ShellFixture;

constexpr const char* boxLayout = "Selection_Screen_GP";

TEST_F(Menus, LeadFromTheSplashToTheTrainTakingNoTapEarly)
{
    start();
    child().tapAt(stage().screen().centre());
    EXPECT_TRUE(Child::see("splashScreen"));
    EXPECT_TRUE(child().waitUpTo(2.5s, [] { return shell().currFrame() == Screen::HomeScreen; }));
    EXPECT_THAT(mixer().playing(), ElementsAre(menuTune));

    // Comes before the home screen is ready. The screen must still come to rest on frame 195 and
    // not move on to the train.
    child().tapAt(stage().screen().centre());
    waitUntilReadyOn(Screen::HomeScreen);
    EXPECT_EQ(Child::see("HomeScreen")->currentFrame(), 195);

    child().tap("HomeScreen");
    child().waitFor("the train", [] { return shell().currFrame() == Screen::SelectionScreen; });
    child().wait(1500ms);
    // The train is still arriving, so this tap must not open the category. The list has to become
    // ready instead.
    tapAtOnce(Child::see("Puzzles_games"));
    waitUntilReadyOn(Screen::SelectionScreen);
    EXPECT_EQ(mixer().timesPlayed("train whistle"), 1);
    // One start of the tune serves all the screens so far, since moving between menus does not
    // begin it again.
    EXPECT_EQ(mixer().timesPlayed(menuTune), 1);
    EXPECT_THAT(Child::see("Puzzles_games")->textField("gamesCnt.txt")->text(), HasSubstr("8"));
}

TEST_F(Menus, AtRestTheHomeScreenChangesOnlyOnItsBeatAfterTheIntroAndOnTheWayBack)
{
    constexpr int beat = 5, loop = 480;
    start();
    child().tapAt(stage().screen().centre());
    for (const char* way : {"after the intro", "back from the train"}) {
        waitUntilReadyOn(Screen::HomeScreen);
        // Until then the spot of the tap that led here stays deaf, and its going is a change off the beat.
        child().wait(500ms);
        std::set<int> changedOn;
        int changes = 0;
        for (int frame = 0; frame < loop; ++frame) {
            const std::uint64_t before = stage().revision();
            app->host().step();
            if (stage().revision() != before) {
                // Collects the place within the beat at which changes fall. Changes in frames 3, 8
                // and 13 all give 3, while one in frame 9 would add a 4 and make the set too
                // large.
                changedOn.insert(frame % beat);
                ++changes;
            }
        }
        EXPECT_EQ(changedOn.size(), 1u) << way;
        // Something moves on most beats.
        EXPECT_GT(changes, loop / beat / 2) << way;
        app->goToList();
        child().tap("homeButton");
    }
}

TEST_F(Menus, BothListsComeBackWhereTheChildLeftThemButNotFromHome)
{
    // Runs once with the usual list and once with the box layout, which opens a category without
    // the transition clip.
    for (const auto& flags : {std::set<std::string>{}, {boxLayout}}) {
        probes.flags = flags;
        start();
        app->goToList();
        // Looks the tile up anew on each call, so it also works after the list has been left and
        // opened again.
        const auto tileX = [] { return Child::see("Puzzles_games")->toStage({}).x; };
        const double atStart = tileX();
        child().pressAt({1200, 540});
        child().slideTo({1080, 540});
        // The finger rests before it lifts and more time passes after that, so the position is
        // read from a list that has stopped.
        child().wait(500ms);
        child().lift();
        child().wait(1s);
        const double scrolled = tileX();
        child().tap("Puzzles_games");
        EXPECT_EQ(Child::see("transition") != nullptr, flags.empty());
        waitUntilReadyOn(Screen::SubSelectionScreen);

        child().tap("homeButton");
        waitUntilReadyOn(Screen::SelectionScreen);
        EXPECT_NEAR(tileX(), scrolled, 0.01);
        // The finger moved 120 to the left, so the tile may not end up further right. A list that
        // did not move passes too.
        EXPECT_LE(scrolled, atStart);

        // Going home forgets the position: the next visit starts at atStart again.
        child().tap("homeButton");
        waitUntilReadyOn(Screen::HomeScreen);
        app->goToList();
        EXPECT_NEAR(tileX(), atStart, 0.01);
    }
}

TEST_F(Menus, TheBackKeyGoesOneScreenUpAndRestsBetweenScreens)
{
    startInContent();
    device().pressBackKey();
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
    EXPECT_EQ(playTimeReports(), 0);

    device().pressBackKey();
    // Presses the key every 50 ms for as long as the change of screens lasts. If one press
    // counted, the shell would end up beyond the SelectionScreen.
    while (shell().isBetweenScreens()) {
        device().pressBackKey();
        child().wait(50ms);
    }
    EXPECT_EQ(shell().currFrame(), Screen::SelectionScreen);

    // This press leads home. The tap then calls the train, and the press right after it must be
    // ignored. From the resting train one press leads home without quitting, and only the next one
    // quits.
    device().pressBackKey();
    child().tap("HomeScreen");
    device().pressBackKey();
    waitUntilReadyOn(Screen::SelectionScreen);
    device().pressBackKey();
    EXPECT_FALSE(device().hasQuit());
    device().pressBackKey();
    EXPECT_TRUE(device().hasQuit());
}

TEST_F(Menus, ADoubleTapOnACornerButtonGoesOneScreenOnly)
{
    const auto tapTwice = [this](const std::string& name) {
        const ClipPtr button = child().waitToReach(name);
        child().waitUntilStill(button);
        // Worked out before the first tap, because the button may be gone by the second. That one
        // lands 250 ms later and slightly off, on whatever has taken the button's place.
        const Point spot = button->stageBounds().centre();
        child().tapAt(spot);
        child().wait(250ms);
        child().tapAt(spot + Point{20, 20});
        child().wait(3s);
    };
    startInContent();
    tapTwice("homeButton");
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);

    app->goToList();
    app->scrollToAndTap("QuilletMoreApp");
    tapTwice("closeBtn");
    EXPECT_FALSE(shell().isPopupOpen()) << "the settings button lies under it";
    tapTwice("homeButton");
    EXPECT_FALSE(shell().isPopupOpen()) << "the rating button takes its place";
}

TEST_F(Menus, ACategoryOfOneIsCountedInTheSingular)
{
    start();
    // Written after start(), so it is the restart below that brings in the new catalogue, together
    // with the language.
    content->write("AppButtonsData.txt", R"({"ButtonsData": {"Puzzles_games": {"o_1": {}}}})");
    for (const auto& [code, count] : {std::pair{"en", "1 game"}, {"tr", "1 oyun"}}) {
        Global::setCurrentLanguage(code);
        app->restart();
        app->goToList();
        EXPECT_EQ(Child::see("Puzzles_games")->textField("gamesCnt.txt")->text(), count);
    }
}

TEST_F(Menus, TheMusicPlaysOnceHoweverTheAppComesAndGoes)
{
    start();
    // The app loses focus before the home screen is ready, so the tune must neither start twice
    // nor be lost on the return.
    device().setActive(false);
    waitUntilReadyOn(Screen::HomeScreen);
    device().setActive(true);
    EXPECT_THAT(mixer().playing(), ElementsAre(menuTune));
    device().setActive(false);
    EXPECT_THAT(mixer().playing(), IsEmpty());
    device().setActive(true);
    EXPECT_THAT(mixer().playing(), ElementsAre(menuTune));
}

TEST_F(Menus, AButtonShowsThePageThatWasSaved)
{
    start("ColoringPage_games");
    const std::string page = Image::capture(stage(), 64, 64).toJpeg();
    files().write({Root::Storage, "ColoringPage/1.jpg"}, page);
    files().write({Root::Storage, "ColoringPage/2.jpg"}, page);
    // Page 1 has both a store entry and a picture, page 2 only the picture and page 3 only the
    // entry. A button needs both to show its page.
    store("ColoringPage").set("ColoringPage_1", Value::List{});
    store("ColoringPage").set("ColoringPage_3", Value::List{});
    app->openCategory("ColoringPage_games");

    const auto shown = [](const char* button) { return Child::see(button)->child("blankMc.container"); };
    // The saved picture is 64 x 64, but it is shown at the fixed size of 400 x 300.
    EXPECT_EQ(shown("o_1")->bounds(), Rect::around({}, 400, 300));
    EXPECT_EQ(shown("o_2")->childCount(), 0) << "the store has no such page";
    EXPECT_EQ(shown("o_3")->childCount(), 0) << "the page has no picture";
}

TEST_F(Menus, ACategoryThatCannotBeLoadedLeadsBackToTheList)
{
    start();
    // With the transition broken as well, the shell has to get back to the list without it. The
    // errors come in the order in which the clips are needed.
    content->write("MainFla/SubSelectionScreens/Puzzles_games.clip", "damaged");
    content->remove("MainFla/transition3.clip");
    app->goToList();
    child().tap("Puzzles_games");

    waitUntilReadyOn(Screen::SelectionScreen);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("transition3.clip"), HasSubstr("Puzzles_games.clip")));
}

TEST_F(Menus, AHomeScreenThatCannotBeReadEndsTheAppSayingWhichAndWhy)
{
    for (const bool isMissing : {false, true}) {
        // The first round ends with an app that has quit, so each round starts its own. The clip
        // is broken only after start(), which works because the home screen is read later than
        // that.
        start();
        if (isMissing)
            content->remove("MainFla/HomeScreen.clip");
        else
            content->write("MainFla/HomeScreen.clip", "damaged");
        child().waitFor("the app to end", [] { return device().hasQuit(); });
        EXPECT_THAT(device().failure(), HasSubstr(isMissing ? "MainFla/HomeScreen.clip is missing"
                                                            : "MainFla/HomeScreen.clip is damaged: "));
        // Nothing of the screen may be on the stage once the app has given up.
        EXPECT_FALSE(Child::see("homeScreen"));
    }
}

} // namespace
} // namespace pipkinvale
