/*
 * Drives the journey in two ways. The ARM test decodes the clip, puts it on the stage and
 * constructs the game itself, so that it can start the game twice and compare how each start takes
 * going to the background. The other test enters through the app's list and plays from the title
 * to the fourth panel, counting events and sounds on the way.
 */
#include "GamesAS/adventure/ScubaBear.h"
#include "platform/device/Device.h"
#include "platform/display/ClipFile.h"
#include "shell/shared/StageEvents.h"
#include "tests/players/BeltPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::adventure {
namespace {

using namespace ::testing;

struct SeaJourney : AppFixture {
    explicit SeaJourney(std::string processor = "x86") : AppFixture({.device = {.processor = std::move(processor)}}) {}

    /// The game on the stage by itself, as the shell starts it.
    ClipPtr start(ScubaBear& game)
    {
        const std::string path = "SWFandMusic/ScubaBear/SWF/ScubaBear.clip";
        const ClipPtr content = ClipFile::decode(files().read(path).value(), path)->root();
        visit.attach(content, stage().handle());
        game.setHome(content, "");
        return content;
    }

    // start() ties the content to this scope, so it has to be closed before a second start puts
    // new content on the stage.
    Scope visit;
};

struct SeaJourneyOnArm : SeaJourney {
    SeaJourneyOnArm() : SeaJourney("ARM") {}
};

TEST_F(SeaJourneyOnArm, GoingToTheBackgroundQuitsUnlessTheChildIsLeavingAlready)
{
    app.goToList();
    {
        ScubaBear game(stage());
        start(game);
        // The event must come before setActive(false): the same call without it is expected to
        // quit in the second block.
        stage().dispatch(events::OnClickGameBackBtn);
        device().setActive(false);
        EXPECT_FALSE(device().hasQuit()) << "The back button's interstitial sends the app to the background.";
        device().setActive(true);
        game.removeAllStuff();
    }
    visit.close();
    {
        ScubaBear game(stage());
        start(game);
        device().setActive(false);
        EXPECT_TRUE(device().hasQuit());
        game.removeAllStuff();
    }
}

TEST_F(SeaJourney, NothingMovesBeforeTheTitleIsTappedAndEverySuccessMovesOnWithoutAVictory)
{
    int victories = 0;
    visit.onEvent(events::VictoryAnimation, [&] { ++victories; });
    app.open("Puzzle_games", "ScubaBear");
    const ClipPtr first = Child::see("homepg");
    const double x = first->x();
    child.wait(2s);
    EXPECT_EQ(first->x(), x);
    EXPECT_FALSE(Child::see("btnMove"));

    // Forgets what the list and the title have played, so that the check below covers just the tap
    // and the panels.
    mixer().forgetPlayed();
    child.tap("homeScreen");
    for (int panel = 1; panel <= 3; ++panel)
        solve(child, waitForPanel(child));
    // The third success counts as moving on once a fourth panel has come.
    waitForPanel(child);
    EXPECT_EQ(victories, 0);
    EXPECT_THAT(mixer().played(), IsEmpty()) << "The journey plays no sound of its own.";
    device().setActive(false);
    EXPECT_FALSE(device().hasQuit()) << "Only on ARM devices.";
    device().setActive(true);
}

} // namespace
} // namespace pipkinvale::adventure
