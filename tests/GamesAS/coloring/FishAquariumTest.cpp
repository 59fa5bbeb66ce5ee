/*
 * Plays the fish aquarium as a child would, from colouring a fish on the desk through carrying it
 * to the tank, feeding and photographing it. The tests share one fixture, which opens the game and
 * can bring the next fish into the tank, and they judge the outcome by clip positions, scale, tint
 * and the sounds the mixer counted. Clips are often held in a ClipPtr across a change of scene, so
 * that their state can still be read afterwards. Expected places are computed from what the screen
 * showed earlier in the same test.
 */
#include "GamesAS/coloring/FishAquariumColoring.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "tests/GamesAS/coloring/Artwork.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/TapColoringPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::coloring {
namespace {

struct Aquarium : AppFixture {
    Aquarium() { app.open("Coloring_games", "FishAquariumColoring"); }

    ClipPtr releaseNextFish()
    {
        // The button is tapped only when it can be seen, so this also works at the start, when the
        // first fish arrives without it.
        if (Child::see("addFish"))
            child.tap("addFish");
        const ClipPtr fish = waitForFish(child);
        releaseFish(child, fish);
        return fish;
    }
    static ClipPtr lastPartOf(const ClipPtr& fish) { return FishAquariumColoring::bodyPartsOf(fish).back(); }
};

TEST_F(Aquarium, AFishThatMissesTheTankGoesBackAndCanBeCarriedAgain)
{
    const ClipPtr fish = waitForFish(child);
    finishFish(child);
    // Taken before the drag, since this matrix is the only record of where and how large the fish
    // was at rest.
    const Matrix resting = fish->matrix();
    child.drag(fish, Point{500, 100});
    child.waitFor("the hand", [] { return Child::see("dragHand") != nullptr; });
    // Mapping the origin through the saved matrix yields its translation, which is the resting
    // position.
    EXPECT_LT(distance(fish->position(), resting.map(Point{})), 0.01);
    EXPECT_NEAR(fish->scaleX(), resting.a, 1e-9);

    child.drag(fish, Child::see("tank"));
    // Both buttons are tapped straight after the drop, while the fish is still on its way into the
    // tank, and the zero sound count below shows that neither responded.
    child.tap("feed");
    child.tap("addFish");
    child.wait(3s);
    EXPECT_EQ(fish->parent()->name(), "tank");
    EXPECT_EQ(mixer().timesPlayed("food shake") + mixer().timesPlayed("add fish"), 0);
}

TEST_F(Aquarium, AFishBeyondEitherEdgeTurnsOnceAtMostAndSwimsBackIn)
{
    const ClipPtr fish = releaseNextFish();
    const Rect area = Child::see("lmt")->bounds();
    for (const double beyond : {area.x - 40, area.right() + 40}) {
        fish->setX(beyond);
        int turns = 0;
        const auto isBackIn = [&, facing = fish->scaleX()]() mutable {
            // The exchange stores the current scale and hands back the previous one, so a turn is
            // counted whenever the two differ. A scale going from 1 to -1 and staying there counts
            // once, and a fish that flickers back to 1 would count twice and fail.
            turns += std::exchange(facing, fish->scaleX()) != fish->scaleX();
            return std::abs(fish->x() - area.centre().x) < area.width / 4;
        };
        EXPECT_TRUE(child.waitUpTo(10s, isBackIn));
        EXPECT_LE(turns, 1);
    }
}

TEST_F(Aquarium, TheNearestFishTurnsToTheFoodAndEatsItWhileTheButtonsRest)
{
    const std::array shoal{releaseNextFish(), releaseNextFish(), releaseNextFish()};
    for (int meal = 1; meal <= 4; ++meal) {
        child.tap("feed");
        child.wait(2s);
        const Point food = Child::see("food")->position();
        const auto gap = [food](const ClipPtr& fish) { return distance(fish->position(), food); };
        // The nearest fish is chosen two seconds after the food was asked for, from the positions
        // at that moment, because the shoal keeps swimming and an earlier choice could name
        // another fish.
        const ClipPtr nearest = std::ranges::min(shoal, {}, gap);
        // These taps fall within the meal. If the feed button took the second one, the shake count
        // at the end of the round would run ahead of the meal number.
        child.tap("feed");
        child.tap("addFish");
        // Sound counts add up over the rounds, so the bite is awaited by its total. The mouth, not
        // the middle, must then meet the food: with a width of 80 and food at x 300, a fish of
        // positive scale stands at 340 and a mirrored one at 260.
        child.waitFor("the bite", [&] { return mixer().timesPlayed("fish eat") == meal; });
        // The art faces left.
        EXPECT_NEAR(nearest->x() - food.x, std::copysign(nearest->width() / 2, nearest->scaleX()), 1);
        EXPECT_NEAR(nearest->y(), food.y, 1);
        child.waitFor("the end of the meal", [] { return !Child::see("food"); });
        EXPECT_EQ(mixer().timesPlayed("food shake"), meal);
    }
}

TEST_F(Aquarium, OnceAllAreInTheTankTheOldestFishComesBackWhiteAndUpright)
{
    const ClipPtr first = waitForFish(child);
    const Rect onTheDesk = first->stageBounds();
    const std::size_t fishCount = first->parent()->clips("mc_").size();
    child.tap(lastPartOf(first));
    // The second tap lands on a part that already has its colour, and the click is still counted
    // once.
    child.tap(lastPartOf(first));
    EXPECT_EQ(mixer().timesPlayed("click fish"), 1);
    std::vector<ClipPtr> order;
    // One release more than there are fish brings the order round. With five fish the sixth
    // release must return the first one, which is then the last entry.
    while (order.size() < fishCount + 1)
        order.push_back(releaseNextFish());
    EXPECT_EQ(order.back(), first);
    EXPECT_EQ(lastPartOf(first)->tint().color, Color::rgb(0xFFFFFF));
    EXPECT_EQ(mixer().timesPlayed("next button"), int(order.size()));

    child.tap("addFish");
    ASSERT_EQ(waitForFish(child), order[1]);
    // A positive horizontal scale and no rotation mean that nothing of the swimming pose is left
    // once the fish is back on the desk.
    EXPECT_GT(order[1]->scaleX(), 0);
    EXPECT_EQ(order[1]->rotation(), 0);
    EXPECT_NEAR(order[1]->height(), onTheDesk.height, 1);
}

TEST_F(Aquarium, APhotoHasTheFishInTheMiddleAndLeavesTheScreenAsItWas)
{
    const ClipPtr fish = waitForFish(child), part = lastPartOf(fish);
    child.tap(part);
    const Point place = fish->position(), onPart = *Child::reach(part);
    // A spot 56 below the middle of the button, whose colour is read before the photo so that its
    // absence from the photo can be shown.
    const Point onDoneButton = Child::see("dragFish")->stageBounds().centre() + Point{0, 56};
    const Color ofDoneButton = app.host().screenshot().pixel(int(onDoneButton.x), int(onDoneButton.y));
    takePhoto(child, "savebtn");

    const Image photo = lastPhoto();
    // The photo moves the fish to the middle of the screen, so a point on it moves by the same
    // offset. With the fish at (300, 400), the point at (320, 390) and the screen centre at (512,
    // 384), the colour is expected at (532, 374).
    const Point moved = onPart - place + stage().screen().centre();
    EXPECT_TRUE(looksLike(photo.pixel(int(moved.x), int(moved.y)), part->tint().color));
    EXPECT_FALSE(looksLike(photo.pixel(int(onDoneButton.x), int(onDoneButton.y)), ofDoneButton));
    EXPECT_EQ(fish->position(), place);
    EXPECT_TRUE(Child::see("savePop") && Child::see("pallete") && Child::see("homeButton"));
    EXPECT_FALSE(Child::see("duroririzLogo") || Child::see("savebtn") || Child::see("feed"));
}

TEST_F(Aquarium, ARefusalAndAFullDiskAreReportedAndNeverAsSaved)
{
    photoLibrary().setPermission(Permission::Denied);
    takePhoto(child, "savebtn");
    EXPECT_FALSE(Child::see("savePop") || Child::see("tapArrow"));
    child.tap("errorMsg");

    releaseNextFish();
    photoLibrary().setPermission(Permission::Granted);
    // Permission is now granted, so the failing write is the one cause left for the dialog.
    files().setWritesFail(true);
    takePhoto(child, "savebtn");
    EXPECT_FALSE(Child::see("savePop"));
    ASSERT_TRUE(dialogs().showing());
    EXPECT_EQ(dialogs().showing()->title, "Please Try Again Later");
}

TEST_F(Aquarium, LeavingInTheMiddleOfAMealEndsEverything)
{
    const ClipPtr fish = releaseNextFish();
    takePhoto(child, "savebtn");
    child.tap("feed");
    device().pressBackKey();
    child.waitFor("the category screen", [&] { return !app.isInContent(); });
    // The position is read after the game has gone, and the held pointer allows a second look six
    // seconds later. Any movement still running would show as a difference.
    const Point place = fish->position();
    // Clears the counts from the meal itself, so that the checks below concern only what sounds
    // after leaving.
    mixer().forgetPlayed();
    child.wait(6s);
    EXPECT_EQ(fish->position(), place);
    EXPECT_EQ(mixer().timesPlayed("Games090"), 0);
    EXPECT_FALSE(mixer().isPlaying("Games090"));
}

} // namespace
} // namespace pipkinvale::coloring
