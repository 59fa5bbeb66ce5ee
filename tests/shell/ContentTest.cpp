/*
 * Follows a piece of content from the tap on its button to the return to its category. The content
 * is a probe that writes down each call it gets, so the tests compare those calls with what is on
 * the stage, what the mixer plays and which screen the shell reports. Several tests repeat or
 * interrupt a step on purpose, to show that content starts, restarts and ends only once.
 */
#include "shell/ShellClips.h"
#include "shell/shared/StageEvents.h"
#include "tests/shell/ShellFixture.h"

namespace pipkinvale {
namespace {

using Content = ShellFixture;

// Has to be the name that GameProbe::setHome() plays, which is written out there again.
constexpr const char* gameTune = "train whistle.mp3";

TEST_F(Content, StartsAsItsCategorySays)
{
    struct Case {
        const char* category;
        const char* call;
        Screen screen;
        double frameRate;
        bool hasBackButton = true;
    };
    // The text after "setHome" is the suffix handed to the game. It is "1" for Matching_games and
    // empty for the other games. A drawing lesson gets init() with the name of the drawing
    // instead, and has no back button.
    for (const Case& each : {Case{"Puzzles_games", "setHome", Screen::Games, 24},
                             {"Matching_games", "setHome 1", Screen::Games, 24},
                             {"Memory_games", "setHome", Screen::Games, 60},
                             {"GV_storygames", "setHome", Screen::StoryGames, 24},
                             {"LearnToDraw_games", "init o_1", Screen::Games, 60, false}}) {
        SCOPED_TRACE(each.category);
        startInContent(each.category);
        EXPECT_EQ(shell().currFrame(), each.screen);
        EXPECT_EQ(stage().frameRate(), each.frameRate);
        EXPECT_EQ(shell().gameName, "o_1");
        EXPECT_EQ(shell().homeButton() != nullptr, each.hasBackButton);
        EXPECT_FALSE(Child::see("categoryScreen"));
        EXPECT_FALSE(mixer().isPlaying(menuTune));

        // The second event finds the content already ended, so removeAllStuff is noted once.
        stage().dispatch(events::BackFromGames);
        stage().dispatch(events::BackFromGames);
        EXPECT_THAT(probes.calls, ElementsAre(each.call, "removeAllStuff"));
        EXPECT_TRUE(mixer().isPlaying(menuTune));
    }
}

TEST_F(Content, TheBackButtonEndsUpAboveWhatAGameAddsBehindTheTransition)
{
    startOnCategory("Matching_games");
    child().tap("o_1");
    child().waitFor("the game", [] { return Child::see("probe") != nullptr; });
    // The shield and the raised probe arrive while the transition still hides the game. The test
    // has no expectation of its own and relies on app->leave() to get past them.
    addShield(Child::see("probe"));
    Child::see("probe")->raise();
    app->leave();
}

TEST_F(Content, LeavesNothingBehindAndTheButtonsWhereTheyWere)
{
    startOnCategory();
    const auto visit = [this] {
        app->launch("o_8");
        // The visit is left half a second into the victory, so a restart is still due when the
        // game goes. The count of 0 at the end shows that it was dropped.
        stage().dispatch(events::VictoryAnimation);
        child().wait(500ms);
        device().pressBackKey();
        child().wait(3s);
        return std::tuple(Node::liveCount(), Task::activeCount(), mixer().playing());
    };
    // The first visit is the baseline rather than the state before it, so things made once and
    // then kept do not count as left behind.
    const auto afterOne = visit();
    EXPECT_TRUE(Child::reach(Child::see("o_8")));
    EXPECT_EQ(visit(), afterOne);
    EXPECT_EQ(timesCalled("ReStartAfterVictory"), 0);
}

TEST_F(Content, AVictorySilencesTheGameAndRestartsItOnce)
{
    startInContent();
    stage().dispatch(events::VictoryAnimation);
    stage().dispatch(events::VictoryAnimation);
    // Held as a pointer, so the bubble can still be asked about after the victory has left the
    // stage.
    const ClipPtr bubble = child().waitToReach("mc1");
    EXPECT_THAT(mixer().playing(), ElementsAre(HasSubstr("victorySound")));
    child().wait(500ms);
    child().tap(bubble);
    tapAtOnce(bubble);

    child().waitFor("the restart", [this] { return timesCalled("ReStartAfterVictory") > 0; });
    EXPECT_FALSE(Child::see("victory"));
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(mixer().timesPlayed("BubbleBurst1"), 1);
    // Leaves time for a second restart, from the second event or the second tap, to show itself.
    child().wait(10s);
    EXPECT_EQ(timesCalled("ReStartAfterVictory"), 1);
}

TEST_F(Content, AColoringPageIsLeftOnceHoweverOftenTheChildAsks)
{
    startInContent("ColoringPage_games");
    const ClipPtr back = shell().homeButton();
    tapAtOnce(back);
    tapAtOnce(back);
    device().pressBackKey();
    stage().dispatch(events::OnClickGameBackBtn);
    EXPECT_EQ(timesCalled("removeAllStuff"), 0) << "the page gets time to save itself";

    child().wait(3s);
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
    EXPECT_EQ(timesCalled("removeAllStuff"), 1);
    EXPECT_EQ(playTimeReports(), 1);
}

TEST_F(Content, TheBackKeyAtAnyMomentOfALaunchLeavesOneScreenOnShow)
{
    for (const char* category : {"Puzzles_games", "Matching_games"}) {
        startOnCategory(category);
        // Each round lets the launch run one host step longer before the key comes, from 0 to 23
        // steps.
        for (int steps = 0; steps < 24; ++steps) {
            SCOPED_TRACE(category + std::to_string(steps));
            probes.calls.clear();
            child().tap("o_1");
            for (int i = 0; i < steps; ++i)
                app->host().step();
            device().pressBackKey();
            child().wait(3s);

            // The key may stop the launch, end the content or do nothing, depending on the moment.
            // Any outcome passes as long as the clips on the stage and the music agree with the
            // screen that the shell reports.
            EXPECT_EQ(Child::see("categoryList") != nullptr, app->isOn(Screen::SelectionScreen));
            EXPECT_EQ(Child::see("categoryScreen") != nullptr, app->isOn(Screen::SubSelectionScreen));
            EXPECT_EQ(Child::see("probe") != nullptr, app->isInContent());
            EXPECT_NE(mixer().isPlaying(menuTune), app->isInContent());
            if (app->isInContent())
                device().pressBackKey();
            app->openCategory(category);
        }
    }
}

TEST_F(Content, ThatCannotStartLeadsBackToItsCategory)
{
    const std::string clip = "SWFandMusic/Tests/SWF/Probe.clip";
    // None of these is undone, so they add up: failsToStart is still set when the clip is damaged
    // and later removed. Each round must still report exactly one error.
    const Action breakages[] = {[&] { probes.failsToStart = true; }, [&] { content->write(clip, "damaged"); },
                                [&] { content->remove(clip); }};
    startOnCategory();
    for (const Action& breakIt : breakages) {
        breakIt();
        child().tap("o_1");
        child().wait(2s);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Probe.clip")));
        EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
        EXPECT_FALSE(Child::see("probe"));
    }
}

TEST_F(Content, InTheBackgroundItsMusicWaitsUnlessThePhotoDialogIsOpen)
{
    startOnCategory("Matching_games");
    child().tap("o_1");
    child().waitFor("the transition", [] { return shell().isBetweenScreens(); });
    device().setActive(false);
    device().setActive(true);
    child().wait(3s);
    EXPECT_THAT(mixer().playing(), ElementsAre(gameTune)) << "the menu music does not follow into the game";

    device().setActive(false);
    EXPECT_THAT(mixer().playing(), IsEmpty());
    device().setActive(true);
    EXPECT_THAT(mixer().playing(), ElementsAre(gameTune));

    // The same loss of focus that silenced the tune above now leaves it playing.
    stage().dispatch(events::CameraPopUp);
    device().setActive(false);
    EXPECT_THAT(mixer().playing(), ElementsAre(gameTune));
}

} // namespace
} // namespace pipkinvale
