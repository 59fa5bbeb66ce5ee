/*
 * Hangs stars, balls, candy and lights on the tree with a scripted child and checks how copies
 * leave their stacks and come back. An item goes by category, stack and copy number, and a "_tint"
 * sign takes its place when the stack has nothing to give. The fixture opens the game and waits
 * for the tree to rest, because drop points are fractions of its box. The tests then open a
 * category, drag a copy and wait for it to settle before they look at its scale, its visibility or
 * the panel. The last ones cover photos and leaving by the game's own button.
 */
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "shell/MainScript.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/DecorationPlayer.h"
#include "tests/players/Looks.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

using ::testing::IsEmpty;

// The values go straight into clip names: copy(Lights, 3, 1) looks for "shape4_3_1" and
// sign(Lights, 3) for "shape4_3_tint".
enum { Star = 1, Balls, Candy, Lights, Gifts };

struct TreeDecoration : AppFixture {
    void SetUp() override { open(); }

    void open()
    {
        app.open("Decoration_games", "ChristmasTreeDecoration");
        child.tap(child.waitToReach("tree1"));
        child.waitToReach("shape5");
        // The tree is waited for last, since onTree measures its box and a moving tree would make
        // the drops miss.
        child.waitUntilStill(tree());
    }
    static ClipPtr tree() { return Child::see("tree1"); }
    /// At these fractions of the tree's box.
    static Point onTree(double across, double down)
    {
        const Rect box = tree()->stageBounds();
        return {box.x + across * box.width, box.y + down * box.height};
    }
    // Low at the left edge, at 96, 972 on a stage of 1920 by 1080; used as a place to let go where
    // nothing can hang.
    static Point onTheFloor() { return {0.05 * stage().size().width, 0.9 * stage().size().height}; }
    static ClipPtr copy(int category, int stack, int number)
    {
        return Child::see("shape" + std::to_string(category) + "_" + std::to_string(stack) + "_" +
                          std::to_string(number));
    }
    static ClipPtr sign(int category, int stack)
    {
        return Child::see("shape" + std::to_string(category) + "_" + std::to_string(stack) + "_tint");
    }
    /// The stack's copy that stands in the panel.
    static ClipPtr inPanel(int category, int stack)
    {
        // The trailing underscore separates stack 1 from a stack 10. The result is null when the
        // stack has no copy in sight, which the tests use as the sign of an empty stack.
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(stack) + "_";
        for (const ClipPtr& item : seeItemsOf(category))
            if (item->name().starts_with(stem))
                return item;
        return nullptr;
    }
};

TEST_F(TreeDecoration, TheLastCopyOfAStackLeavesItsSignAndAMissedCopyComesBack)
{
    openCategory(child, Candy);
    for (int placed = 0; placed < 4; ++placed) {
        // Each copy hangs a twentieth of the tree's width further right, at 0.4, 0.45, 0.5 and
        // 0.55, so they don't land on one spot.
        child.drag(inPanel(Candy, 1), onTree(0.4 + 0.05 * placed, 0.6));
        child.wait(400ms);
    }
    ASSERT_TRUE(sign(Candy, 1));
    EXPECT_FALSE(inPanel(Candy, 1));
    mixer().forgetPlayed();
    // Noted before the drag, because a sign has to stand exactly where it was after refusing to be
    // moved.
    const Point signAt = sign(Candy, 1)->position();
    child.drag(sign(Candy, 1), onTree(0.5, 0.5));
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 1);
    EXPECT_EQ(sign(Candy, 1)->position(), signAt);

    const ClipPtr missed = inPanel(Candy, 2);
    child.drag(missed, onTheFloor());
    child.wait(600ms);
    EXPECT_EQ(mixer().timesPlayed("Sfx downnew"), 1);
    ASSERT_TRUE(inPanel(Candy, 2));
    // A copy that comes back must stand at panel size again, not at a size it took on while it was
    // carried.
    EXPECT_NEAR(inPanel(Candy, 2)->scaleX(), missed->scaleX(), 1e-6);
    // All four copies are still in the stack: four more can be placed before its sign shows.
    for (int placed = 0; placed < 4; ++placed) {
        // Checked before each drag, so a copy lost by the earlier miss would show as a sign that
        // comes too early.
        ASSERT_FALSE(sign(Candy, 2));
        child.drag(inPanel(Candy, 2), onTree(0.4 + 0.05 * placed, 0.7));
        child.wait(400ms);
    }
    EXPECT_TRUE(sign(Candy, 2));
}

/// Where the drawn branches of the tree end, on the left and on the right, along a line across its box.
std::pair<Point, Point> branchTips(const ClipPtr& tree, double down)
{
    const Rect box = tree->stageBounds();
    std::vector<Point> drawn;
    // Samples the line at every hundredth of the width and keeps only the spots where something is
    // drawn. Gaps between branches do no harm, as only the first and last spots are returned. A
    // line that meets no drawing gives two points at zero.
    for (double across = 0; across <= 1; across += 0.01) {
        const Point spot{box.x + across * box.width, box.y + down * box.height};
        if (drawsAt(tree, spot))
            drawn.push_back(spot);
    }
    if (drawn.empty())
        return {};
    return {drawn.front(), drawn.back()};
}

TEST_F(TreeDecoration, TheCandyCaneIsTakenAnywhereInItsBoxAndHangsOutToTheTipsOfTheBranches)
{
    openCategory(child, Candy);
    for (const auto& [across, down] : {std::pair{0.25, 0.25}, {0.75, 0.3}, {0.3, 0.75}, {0.5, 0.5}}) {
        const ClipPtr cane = inPanel(Candy, 1);
        ASSERT_TRUE(cane);
        // The box is taken before the press, so the check below compares the cane with the place
        // it was taken from.
        const Rect box = cane->stageBounds();
        child.pressAt({box.x + across * box.width, box.y + down * box.height});
        child.slideTo(onTheFloor());
        EXPECT_FALSE(box.intersects(cane->stageBounds())) << "pressed at " << across << ", " << down;
        child.lift();
        child.wait(600ms);
    }

    // The tips are moved in by a fiftieth of the tree's width, so the drop is a little inside the
    // last drawn spot.
    const double inward = 0.02 * tree()->stageBounds().width;
    int spot = 0;
    for (double down : {0.3, 0.55, 0.8}) {
        const auto [left, right] = branchTips(tree(), down);
        for (Point tip : {left + Point{inward, 0}, right - Point{inward, 0}}) {
            // Alternates between stacks 1 and 2. Three heights with two tips each make six drops,
            // three from each stack, so neither runs out of its four copies.
            const ClipPtr cane = inPanel(Candy, 1 + spot++ % 2);
            ASSERT_TRUE(cane);
            mixer().forgetPlayed();
            child.drag(cane, tip);
            child.wait(500ms);
            EXPECT_EQ(mixer().timesPlayed("Sfx stick"), 1) << "at " << tip.x << ", " << tip.y;
            EXPECT_TRUE(cane->isVisible());
        }
    }
}

TEST_F(TreeDecoration, ASecondStarOnTheTipSendsTheFirstHomeAndStandsLarger)
{
    openCategory(child, Star);
    // Measured in the panel before anything is placed, as the base for both sizes below: at 0.5, a
    // star on the tip would stand at 0.7 and one on the branches at 0.5.
    const double panelScale = inPanel(Star, 2)->scaleX();
    const ClipPtr first = placeItem(child, Star, onTree(0.5, 0.06));
    child.drag(inPanel(Star, 2), onTree(0.5, 0.06));
    child.wait(500ms);
    EXPECT_FALSE(first->isVisible());
    const ClipPtr second = copy(Star, 2, 1);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->scaleX(), 1.4 * panelScale, 1e-3);
    // The first star's stack offers a copy again, so the star that was replaced has gone home and
    // is not merely hidden.
    EXPECT_TRUE(inPanel(Star, 1));

    // Lifted from the tip and put back, it changes no stack.
    child.drag(second, onTree(0.5, 0.07));
    child.wait(500ms);
    EXPECT_NEAR(second->scaleX(), 1.4 * panelScale, 1e-3);
    EXPECT_TRUE(inPanel(Star, 2));
    // On the branches it keeps its own size.
    const ClipPtr third = placeItem(child, Star, onTree(0.3, 0.7));
    EXPECT_NEAR(third->scaleX(), panelScale, 1e-3);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(TreeDecoration, ABallMovedOffTheTreeWhileTheGiftsAreOpenWaitsForItsOwnPanel)
{
    openCategory(child, Balls);
    const double panelScale = inPanel(Balls, 1)->scaleX();
    const ClipPtr ball = placeItem(child, Balls, onTree(0.5, 0.6));
    // A ball shrinks to four fifths of its panel size once it hangs on the tree.
    EXPECT_NEAR(ball->scaleX(), 0.8 * panelScale, 1e-3);

    openCategory(child, Gifts);
    // The ball is dropped while another category's items fill the panel. It must go back to its
    // stack unseen and not appear among the gifts.
    child.drag(ball, onTheFloor());
    child.wait(800ms);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_THAT(seeItemsOf(Balls), IsEmpty());
    EXPECT_FALSE(seeItemsOf(Gifts).empty());

    openCategory(child, Balls);
    // With all six in the panel, the ball that was removed has left no empty place behind.
    EXPECT_EQ(seeItemsOf(Balls).size(), 6u);
}

TEST_F(TreeDecoration, TheLightsShowWhichPatternIsOnAndTurnOff)
{
    const ClipPtr lights = tree()->child("lights");
    openCategory(child, Lights);
    // Pattern 6 is the one that turns the lights off, so at the start its sign stands where its
    // button would be.
    EXPECT_TRUE(sign(Lights, 6));
    EXPECT_FALSE(copy(Lights, 6, 1));

    child.tap(copy(Lights, 3, 1));
    EXPECT_TRUE(lights->isVisible());
    EXPECT_EQ(lights->currentFrame(), 3);
    EXPECT_TRUE(sign(Lights, 3));
    EXPECT_FALSE(copy(Lights, 3, 1));
    // Choosing another pattern gives the earlier one its button back, so just one of the two is
    // marked at a time.
    EXPECT_TRUE(copy(Lights, 6, 1));
    // The mark of the pattern in use, like every sign that shows, takes nothing and says so.
    mixer().forgetPlayed();
    child.tap(sign(Lights, 3));
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 1);
    EXPECT_EQ(lights->currentFrame(), 3);

    child.tap(copy(Lights, 6, 1));
    EXPECT_FALSE(lights->isVisible());
    // Turning the lights off also moves the clip to its last frame but one, besides hiding it.
    EXPECT_EQ(lights->currentFrame(), lights->totalFrames() - 1);
}

TEST_F(TreeDecoration, APhotoIsANewPictureEachTimeAndAFailedSaveTakesItsMessageBack)
{
    openCategory(child, Balls);
    placeItem(child, Balls, onTree(0.5, 0.6));
    savePhoto(child, "savebtn");
    takePhoto(child, "savebtn");
    // Two photos of an unchanged tree must count as two, so the second may not overwrite the
    // first.
    EXPECT_EQ(photoLibrary().saved().size(), 2u);
    EXPECT_THAT(store("CheckPhotoPermissionGranted").all(), IsEmpty());
    // The item panel is back after the photo, and every category can be opened again, the open one too.
    openCategory(child, Balls);
    EXPECT_FALSE(seeItemsOf(Balls).empty());

    files().setWritesFail(true);
    child.tap("savebtn");
    // The photo can't be written, so no saved message may be left standing after 200 ms and the
    // count stays at two.
    child.wait(200ms);
    EXPECT_FALSE(Child::see("savepop"));
    EXPECT_EQ(photoLibrary().saved().size(), 2u);
}

TEST_F(TreeDecoration, TheOwnBackButtonDiscardsTheDecoration)
{
    openCategory(child, Balls);
    const ClipPtr ball = placeItem(child, Balls, onTree(0.5, 0.6));
    child.tap("btnhome2");
    child.waitToReach("treecontainer");
    // The game's own button leads back to the choice of trees, where the shell's home button takes
    // over again.
    EXPECT_TRUE(app.shell().homeButton()->isVisible());
    EXPECT_FALSE(Child::see("btnhome2"));

    child.tap(child.waitToReach("tree1"));
    child.waitToReach("shape5");
    openCategory(child, Balls);
    EXPECT_EQ(seeItemsOf(Balls).size(), 6u);
    // Six balls in the panel would not be enough by themselves: the old ball must also be gone
    // from the stage.
    EXPECT_FALSE(ball->isOnStage());
}

} // namespace
} // namespace pipkinvale
