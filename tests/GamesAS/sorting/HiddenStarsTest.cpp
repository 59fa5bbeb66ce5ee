/*
 * Plays the hidden-things scene through taps and reads the outcome from the clips on stage. The
 * fixture's constructor opens the game and waits for the hand, so a test starts with a scene that
 * is ready for taps. The tests tap o1 to o5 inside activity_mc and compare the frames of star1 to
 * star5 there, where frame 2 is a filled star and frame 1 an empty one.
 */
#include "tests/support/AppFixture.h"

namespace pipkinvale::sorting {
namespace {

class HiddenStarsTest : public AppFixture {
protected:
    HiddenStarsTest()
    {
        app.open("HiddenObjects_games", "HiddenStars");
        child.waitFor("the hand", [] { return Child::see("tapHand") != nullptr; });
    }

    static ClipPtr scene() { return Child::see("bg")->child("activity_mc"); }
    static ClipPtr thing(int k) { return scene()->child("o" + std::to_string(k)); }
    static std::vector<int> stars()
    {
        std::vector<int> frames;
        for (int k = 1; k <= 5; ++k)
            frames.push_back(scene()->child("star" + std::to_string(k))->currentFrame());
        return frames;
    }
    /// Finds them all, the last one landing on return.
    void findAll()
    {
        for (int k = 1; k <= 5; ++k)
            child.tap(thing(k));
        child.wait(450ms);
    }
};

TEST_F(HiddenStarsTest, TwoQuickFindsFillTheFirstTwoStarsAndAFoundThingIsGoneUntilTheSceneEnds)
{
    // Taken before any tap, because this place is tapped again after the thing there has been
    // hidden.
    const Point second = thing(2)->stageBounds().centre();
    child.tap(thing(4));
    child.tapAt(second);
    EXPECT_EQ(Child::see("tapHand"), nullptr);
    child.wait(450ms);
    EXPECT_EQ(stars(), (std::vector{2, 2, 1, 1, 1}));
    EXPECT_FALSE(thing(4)->isVisible());
    EXPECT_FALSE(thing(2)->isVisible());

    child.tapAt(second);
    child.wait(450ms);
    EXPECT_EQ(stars(), (std::vector{2, 2, 1, 1, 1}));
}

TEST_F(HiddenStarsTest, FiveStarsBringTheConfettiAndThenTheNextSceneWithEverythingBack)
{
    findAll();
    EXPECT_EQ(stars(), (std::vector{2, 2, 2, 2, 2}));
    child.waitFor(
        "the confetti", [] { return Child::see("confety") != nullptr; }, 1s);
    child.waitFor("the next scene", [] { return Child::see("bg")->currentFrame() == 2; });
    EXPECT_EQ(stars(), (std::vector{1, 1, 1, 1, 1}));
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(thing(k)->isShowing()) << k;
    EXPECT_NE(Child::see("tapHand"), nullptr);
}

TEST_F(HiddenStarsTest, LeavingInFlightOrDuringTheConfettiLeavesNothingToGoOn)
{
    // findAll has already waited 450 ms, so the game is left about 550 ms and then 1950 ms after
    // the last tap.
    for (const Duration moment : {100ms, 1500ms}) {
        findAll();
        child.wait(moment);
        app.leave();
        // Cleared after leaving, so a sound on record 4 s later can only have started after the
        // game was left.
        mixer().forgetPlayed();
        child.wait(4s);
        EXPECT_THAT(mixer().played(), ::testing::IsEmpty()) << moment.count();
        EXPECT_EQ(Child::see("confety"), nullptr);
        app.open("HiddenObjects_games", "HiddenStars");
        child.waitFor("the hand", [] { return Child::see("tapHand") != nullptr; });
    }
}

} // namespace
} // namespace pipkinvale::sorting
