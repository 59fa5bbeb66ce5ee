/*
 * Plays the pizza game by taps and drags and reads the outcome from the clips on the stage. The
 * fixture opens the game and waits until o5 stands still, so a test starts from a settled screen.
 * One test walks through the palettes and tries buttons out of turn; the other drops stickers and
 * compares the frames they stop on.
 */
#include "tests/players/DecorationPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Pizza : AppFixture {
    void SetUp() override
    {
        app.open("Decoration_games", "PizzaDecoration");
        child.waitUntilStill(child.waitToReach("o5"));
    }
    static ClipPtr pizza() { return Child::see("mainObj"); }
    static Point onPizza()
    {
        // The topping comes up above and to the left of the finger.
        return pizza()->child("hit")->stageBounds().centre() + Point{90, 90};
    }
    static bool isOpen(const std::string& button) { return Child::see(button)->currentFrame() == 2; }
};

TEST_F(Pizza, TheBaseComesFirstThenTheSauceThenTheToppingsWithNoWayBack)
{
    for (const char* early : {"o1", "o4"}) {
        child.tap(child.waitToReach(early));
        child.wait(700ms);
        EXPECT_FALSE(isOpen(early)) << early;
    }
    openPalette(child, "o5");
    child.tap(child.waitToReach("o5_3"));
    EXPECT_EQ(pizza()->currentFrame(), 3);
    child.tap("o1");
    child.wait(300ms);
    EXPECT_FALSE(isOpen("o1"));

    openPalette(child, "o4");
    child.tap(child.waitToReach("o4_5"));
    EXPECT_EQ(pizza()->child("shape_3")->currentFrame(), 5);
    openPalette(child, "o2");
    EXPECT_TRUE(isOpen("o2"));
    for (const char* done : {"o5", "o4"}) {
        child.tap(done);
        child.wait(300ms);
        EXPECT_FALSE(isOpen(done)) << done;
        // A tap on a finished button must neither bring it to frame 2 nor lift its half-strength
        // tint.
        EXPECT_NEAR(Child::see(done)->tint().amount, 0.5, 1e-6) << done;
    }
}

TEST_F(Pizza, ToppingsWithLooksCountTheirLooksTogetherAndOffThePizzaOneFalls)
{
    // o4 stays shut until o5 has been opened, so the palettes are opened in turn, without picking
    // anything.
    openPalette(child, "o5");
    openPalette(child, "o4");
    openPalette(child, "o3");
    std::vector<int> looks;
    for (const char* item : {"o3_1", "o3_2", "o3_1", "o3_4"})
        looks.push_back(placeSticker(child, item, onPizza())->currentFrame());
    // o3_1 gets frame 2, o3_2 frame 3 and the second o3_1 frame 4, so one count runs over both
    // items. o3_4 stays on frame 1.
    EXPECT_EQ(looks, (std::vector<int>{2, 3, 4, 1}));

    child.drag(child.waitToReach("o3_3"), Point{20, 20});
    child.wait(700ms);
    EXPECT_TRUE(Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("o3_3_"); }).empty());
}

} // namespace
} // namespace pipkinvale
