/*
 * Eggs are tapped until they hatch into puzzle pieces, which are then dragged to the board. One
 * long test follows that order, since what a tap or a drag does depends on how far all four eggs
 * have come.
 */
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Professions : AppFixture {
    Professions()
    {
        app.open("Puzzle_games", "ProfessionPuzzles");
        // Sounds from opening the game are forgotten here, so that the list at the end holds just
        // those of play.
        mixer().forgetPlayed();
        child.tap("homescr");
        child.waitFor("the nest", [] { return !Child::see("loadscr") && Child::see("egg4"); });
    }

    static ClipPtr egg(int number) { return Child::see("egg" + std::to_string(number)); }
    static int stageOf(int number) { return egg(number)->child("selectedEgg")->currentFrame(); }

    // A failed assertion in here ends this helper but not the test that called it.
    void tapUntilHatched(int number)
    {
        const int hatching = egg(number)->child("selectedEgg")->frameOf("crack_starts");
        // Twenty taps are the limit, so an egg that takes no taps fails the test instead of
        // hanging it.
        for (int taps = 0; taps < 20 && stageOf(number) < hatching; ++taps) {
            child.tap(egg(number));
            child.wait(300ms);
        }
        ASSERT_GE(stageOf(number), hatching);
    }
};

TEST_F(Professions, AnArrivingEggTakesNoTapNoPieceMovesBeforeAllFourHaveHatchedAndNothingIsHeard)
{
    ASSERT_EQ(stageOf(1), 1);
    child.tap(egg(1));
    EXPECT_EQ(stageOf(1), 1) << "Still arriving.";

    for (int number = 1; number <= 3; ++number)
        tapUntilHatched(number);
    child.wait(2s);
    const Point home = egg(1)->position();
    // The piece is dragged to its own place, so the fourth egg, still whole, is what sends it
    // home.
    child.drag(egg(1), Child::see("woodboard")->child("puzzle.PuzzlePiece1"));
    child.wait(1s);
    EXPECT_EQ(egg(1)->position(), home);
    EXPECT_TRUE(egg(1)->isVisible());

    tapUntilHatched(4);
    child.waitFor("the pieces to be ready", [] { return egg(4)->child("selectedEgg")->isOnLastFrame(); });
    const ClipPtr piece = egg(2);
    child.drag(piece, Child::see("woodboard")->child("puzzle.PuzzlePiece2"));
    EXPECT_FALSE(piece->isVisible());
    EXPECT_EQ(Child::see("woodboard")->child("puzzle.PuzzlePiece2")->tint().amount, 0);
    std::vector<std::string> heard;
    for (const Mixer::Played& sound : mixer().played())
        heard.emplace_back(sound.path);
    EXPECT_THAT(heard, ::testing::IsEmpty()) << "A quiet game: no crack, no drop, no chime.";
}

} // namespace
} // namespace pipkinvale
