/*
 * Plays the feeding games through moments that can go out of step: missed or refused food,
 * skipping, a victory that overlaps the next item, a return from the background and the advert
 * banner. The fixture finds a game's list from its name and offers feeding and skipping as single
 * calls. The checks read the positions of clips and the mixer's record of sounds, which is cleared
 * where only later sounds matter.
 */
#include "platform/device/Device.h"
#include "tests/GamesAS/feeding/FoodPieces.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

struct Feeding : AppFixture {
    void open(const std::string& game)
    {
        // The two list names differ by one letter: games that begin with Puzzles_ are in
        // Puzzle_games, the others in Puzzles_games.
        app.open(game.starts_with("Puzzles_") ? "Puzzle_games" : "Puzzles_games", game);
    }
    // Returns once the last monster is fed, so a victory that follows a third food is left for the
    // caller to watch.
    void feed(int count)
    {
        for (int feeding = 0; feeding < count; ++feeding) {
            assembleFood(child);
            feedMonster(child);
        }
    }
    /// The items that come, going by their first outlines, while the child skips this many.
    std::vector<std::string> skip(int count)
    {
        std::vector<std::string> items;
        for (int item = 0; item < count; ++item) {
            // The name is read before the tap, which replaces the item.
            items.push_back(seeOutlines().front()->name());
            child.tap("nextBtn");
        }
        return items;
    }
};

TEST_F(Feeding, AMissGoesHomeAndAPlacedPieceIsLocked)
{
    open("ZevovUduzud");
    child.wait(1400ms);
    const ClipPtr target = seeOutlines().front(), piece = pieceOf(target);
    const Point home = piece->position();
    child.drag(piece, Point{1700, 150});
    EXPECT_EQ(piece->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1);

    child.drag(piece, target);
    // The piece now lies on its target. If it were not locked, this drag would move it away and
    // play Wrong3 a second time.
    child.drag(piece, Point{1700, 150});
    EXPECT_EQ(piece->position(), target->position());
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1);
}

TEST_F(Feeding, NextSkipsAnItemWithoutCountingItOrCallingItsMonster)
{
    open("ZevovUduzud");
    // Two foods are fed and a third is assembled but skipped. If the skip counted, the victory
    // would come during the wait; instead it takes one more fed food to reach three.
    feed(2);
    assembleFood(child);
    mixer().forgetPlayed();
    child.tap("nextBtn");
    child.wait(5s);
    EXPECT_EQ(mixer().timesPlayed("WhistleShort11"), 0);
    EXPECT_FALSE(Child::see("bgameover"));

    feed(1);
    watchVictory(child);
    EXPECT_TRUE(mixer().isPlaying("ZevovUduzudBG"));
}

TEST_F(Feeding, TheRestartAfterAVictoryEndsAnItemThatNextStartedMeanwhile)
{
    for (const char* game : {"ZevovUduzud", "GrubblingMonsters"}) {
        SCOPED_TRACE(game);
        open(game);
        // The restart catches the new item in two states: with its food complete and the monster
        // about to be called, or with a piece still under the finger.
        for (const bool completesFood : {false, true}) {
            feed(3);
            child.waitFor("the victory clip", [] { return Child::see("bgameover") != nullptr; });
            // Held up and out of the way, as a clip that is slow to load would be.
            const ClipPtr victory = Child::see("bgameover");
            victory->stop();
            victory->setIgnoresPointer(true);
            child.tap("nextBtn");
            child.wait(1600ms);
            const ClipPtr piece = pieceOf(seeOutlines().front());
            const Point home = piece->position();
            if (completesFood)
                assembleFood(child);
            else
                child.press(piece);

            mixer().forgetPlayed();
            // Continued from just before its end, the held clip runs out during the short wait,
            // and its restart falls on the item begun meanwhile.
            victory->gotoAndPlay(victory->totalFrames() - 1);
            child.wait(200ms);
            if (!completesFood) {
                // The finger still moves and lifts after its item has ended. The piece must stay
                // at home, and the lift must not count as a miss.
                child.slideTo({1700, 150});
                child.lift();
            }
            child.wait(3s);
            EXPECT_FALSE(piece->isShowing());
            EXPECT_EQ(piece->position(), home);
            EXPECT_EQ(mixer().timesPlayed("Wrong3") + mixer().timesPlayed("WhistleShort11"), 0);
            // The music starts exactly once, so the restart has happened and has not been doubled.
            EXPECT_EQ(mixer().timesPlayed("BG.mp3"), 1);
        }
        app.leave();
    }
}

TEST_F(Feeding, RefusedFoodGoesHomeAndCanBeOfferedAgain)
{
    open("GrubblingMonsters");
    assembleFood(child);
    child.waitFor("a hungry monster", [] { return Child::see("hungryAnimation") != nullptr; });
    // Measured once the food is whole and the monster is hungry, since this is the place that
    // refused food has to return to.
    const Point home = seeWholeFood()->position();
    child.drag(seeWholeFood(), Point{300, 400});
    EXPECT_EQ(seeWholeFood()->position(), home);
    EXPECT_FALSE(Child::see("mouth"));
    feedMonster(child);
}

TEST_F(Feeding, OnlyTheHolidayTreatsAreShuffledAgainForEachCycle)
{
    open("RiduvOvaroder");
    // Fifteen items are one full cycle here, and seventeen in the game below, so the second call
    // starts again at the first item.
    const auto desserts = skip(15);
    EXPECT_EQ(skip(15), desserts);
    app.leave();

    open("RedadarivIzozuv");
    const auto treats = skip(17), again = skip(17);
    EXPECT_NE(again, treats);
    // The order differs, but the same treats must come, each as often as before.
    EXPECT_THAT(again, ::testing::UnorderedElementsAreArray(treats));
}

TEST_F(Feeding, EachHolidayMonsterLeavesWithItsOwnNoises)
{
    open("RedadarivIzozuv");
    // Skips on until the item with this piece is up; the noises below belong to its monster.
    while (!Child::see("incompletePiece8"))
        child.tap("nextBtn");
    feed(1);
    for (const char* noise : {"HmmmMan1", "BalloonBlow", "BalloonBurst2", "SfxCartoonTrombone", "Whistle2"})
        EXPECT_EQ(mixer().timesPlayed(noise), 1) << noise;
    EXPECT_EQ(mixer().timesPlayed("Burpnew"), 0);
}

TEST_F(Feeding, AllFivePiecesOfALetterPopInAndItsMonsterBurps)
{
    open("RorizOroridazi");
    // The limit of 26 is one round of the alphabet, so the loop ends even if no letter has five
    // outlines, and the count of five pops then fails.
    for (int skipped = 0; skipped < 26 && seeOutlines().size() < 5; ++skipped)
        child.tap("nextBtn");
    mixer().forgetPlayed();
    assembleFood(child);
    EXPECT_EQ(mixer().timesPlayed("y_activities/win"), 5);
    feedMonster(child);
    EXPECT_EQ(mixer().timesPlayed("Burpnew"), 1);
}

TEST_F(Feeding, OnlyTheEndlessGamesHaveTheirMusicBackAfterTheBackground)
{
    for (const std::string game : {"ZevovUduzud", "Puzzles_ZevovUduzud"}) {
        open(game);
        child.wait(1s);
        // Both games play the same music, so the different results below come from the game.
        // Without this check, music that never started would pass for music that did not return.
        ASSERT_TRUE(mixer().isPlaying("ZevovUduzudBG"));
        device().setActive(false);
        child.wait(1s);
        device().setActive(true);
        child.wait(1s);
        EXPECT_EQ(mixer().isPlaying("ZevovUduzudBG"), game.starts_with("Puzzles_"));
        app.leave();
    }
}

TEST(FeedingWithAdverts, TheTopBannerShowsOnlyWhileAFoodIsPutTogether)
{
    // Declared before the app, so the site is destroyed after the app that was given its settings
    // file.
    tests::ExampleSite site;
    TestApp app{{.settingsFile = site.settingsFile()}};
    app.agreeToAdverts();
    app.open("Puzzle_games", "Puzzles_RovevOzezazi");
    // The second round shows that the banner comes back for the next food after being hidden.
    for (int item = 0; item < 2; ++item) {
        app.child.waitToReach("topBanner");
        assembleFood(app.child);
        app.child.wait(3s);
        EXPECT_FALSE(Child::see("topBanner"));
        feedMonster(app.child);
    }
    EXPECT_THAT(app.errors(), ::testing::IsEmpty());
}

} // namespace
} // namespace pipkinvale
