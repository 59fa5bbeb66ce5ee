/*
 * Decorates a cake through scripted presses, drags and taps, and checks what ends up on it, what
 * returns to the panel and which sounds are heard. Each test starts from the fixture with "tree1"
 * chosen and both the last category button and the cake at rest. Drop points are fractions of the
 * cake's box, and items are found by the category and item numbers in their names. Sounds are
 * counted from the last forgetPlayed, so that call comes just before the action being measured.
 */
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/DecorationPlayer.h"
#include "tests/players/Looks.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

Rect screen()
{
    return {0, 0, stage().size().width, stage().size().height};
}

// The values are the digits in the clip names: Icing is 2, so its button is "shape2" and its third
// item starts with "shape2_3_".
enum { Sponge = 1, Icing, Trim, Candles, Fruit, Sprinkles };

struct Cake : AppFixture {
    void SetUp() override { choose("tree1"); }
    // Both waits for stillness matter: a cake or a button still sliding in would give a box that
    // is out of date by the time the child presses.
    void choose(const std::string& cake)
    {
        app.open("Decoration_games", "CakeDecoration");
        child.tap(child.waitToReach(cake));
        child.waitUntilStill(child.waitToReach("shape6"));
        child.waitUntilStill(Child::see(cake));
    }
    static ClipPtr cake() { return Child::see("tree1"); }
    // The box is read anew at each call, so a point must be asked for after the cake has moved,
    // not kept from before.
    static Point onCake(double across, double down)
    {
        const Rect box = cake()->stageBounds();
        return {box.x + across * box.width, box.y + down * box.height};
    }
    static ClipPtr inPanel(int category, int item)
    {
        // The closing underscore keeps item 1 from matching item 10: "shape4_1_" is no prefix of
        // "shape4_10_1".
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(item) + "_";
        for (const ClipPtr& copy : seeItemsOf(category))
            if (copy->name().starts_with(stem))
                return copy;
        return nullptr;
    }
};

TEST_F(Cake, ALayerItemIsChosenWhereverItIsLetGoAndATapSoundsTwice)
{
    openCategory(child, Icing);
    // The corner of the screen is far from the cake, so the icing can only have been chosen by the
    // item itself, not by what lay under it.
    child.drag(inPanel(Icing, 3), Point{5, 5});
    const ClipPtr icing = cake()->child("shape2Copy");
    EXPECT_TRUE(icing->isVisible());
    EXPECT_EQ(icing->currentFrame(), 3);
    EXPECT_TRUE(Child::see("shape2_3_tint"));

    mixer().forgetPlayed();
    child.tap(inPanel(Icing, 4));
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 2);
    EXPECT_EQ(icing->currentFrame(), 4);
    mixer().forgetPlayed();
    // The sign that stands for the icing in use refuses the tap with a sound of its own.
    child.tap(Child::see("shape2_4_tint"));
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 1);

    // The eraser let go off itself changes nothing; on itself, it takes the icing off.
    child.drag(inPanel(Icing, 6), Point{5, 5});
    EXPECT_TRUE(icing->isVisible());
    child.tap(inPanel(Icing, 6));
    EXPECT_FALSE(icing->isVisible());
}

/// How far down the clip's box, on its middle line, the drawing first or last shows.
double drawnEdge(const ClipPtr& clip, bool fromTheTop)
{
    const Rect box = clip->stageBounds();
    std::optional<double> edge;
    // Walks down in steps of half a percent of the box. From the top it stops at the first drawn
    // spot; otherwise it goes on and the last one found stays in edge. If nothing draws on the
    // middle line, the centre of the box is returned.
    for (double down = 0; down <= 1; down += 0.005) {
        const Point spot{box.centre().x, box.y + down * box.height};
        if (drawsAt(clip, spot)) {
            edge = spot.y;
            if (fromTheTop)
                break;
        }
    }
    return edge.value_or(box.centre().y);
}

TEST_F(Cake, ACandleIsTakenAnywhereInItsBandAndStaysStoodOnTheTopOfTheCake)
{
    // Whole, within the panel's rim.
    for (int category : {Fruit, Candles}) {
        openCategory(child, category);
        const Rect panel = Child::see("shpContainer")->stageBounds();
        // On a screen 1080 high the rim is 21.6, and the drawn part of each item has to stay
        // inside it, not just its box.
        const double rim = 0.02 * screen().height;
        for (const ClipPtr& item : seeItemsOf(category)) {
            const Rect drawn = drawnBounds(item);
            EXPECT_TRUE(drawn.y >= panel.y + rim && drawn.bottom() <= panel.bottom() - rim) << item->name();
        }
    }
    for (const auto& [across, down] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.5, 0.1}}) {
        // Looked up again in each round, because the copy standing in the panel may be another one
        // after a drop.
        const ClipPtr candle = inPanel(Candles, 1);
        ASSERT_TRUE(candle);
        const Rect box = candle->stageBounds();
        child.pressAt({box.x + across * box.width, box.y + down * box.height});
        child.slideTo({0.05 * screen().width, 0.5 * screen().height});
        // The candle must have left its old box entirely, which shows that the press at this spot
        // really took hold of it.
        EXPECT_FALSE(box.intersects(candle->stageBounds())) << "pressed at " << across << ", " << down;
        child.lift();
        child.wait(300ms);
    }

    // Its foot just into the top of the cake, a little off the middle.
    const double top = drawnEdge(cake(), true);
    for (double across : {0.4, 0.6}) {
        const ClipPtr candle = inPanel(Candles, 2);
        ASSERT_TRUE(candle);
        const double foot = drawnEdge(candle, false);
        const Point centre = candle->stageBounds().centre();
        const Point grip = child.press(candle);
        mixer().forgetPlayed();
        // Moves the grip by the same distance as the centre has to travel, so it doesn't matter
        // where the candle was seized. With the cake's top at 400, a foot 60 below the centre and
        // a screen 1080 high, the centre goes to 350.8 and the foot to 410.8, which is 10.8 into
        // the cake.
        child.slideTo(grip + Point{onCake(across, 0).x, top + 0.01 * screen().height - (foot - centre.y)} - centre);
        child.lift();
        EXPECT_EQ(mixer().timesPlayed("Sfx stick"), 1);
        EXPECT_TRUE(candle->isVisible());
        child.wait(500ms);
    }
}

TEST_F(Cake, APlacedStickerGoesBackByTheBinOrOffTheCakeAndTheBinAlwaysCloses)
{
    openCategory(child, Fruit);
    const ClipPtr cherry = placeItem(child, Fruit, onCake(0.5, 0.3));
    EXPECT_TRUE(cherry->hitTestObject(*cake()));
    ASSERT_TRUE(inPanel(Fruit, 1));

    // A press with no movement is the shortest possible move, and the bin must be off the screen
    // again after it.
    child.press(cherry);
    child.lift();
    child.wait(1s);
    EXPECT_FALSE(Child::see("dustbin1")->stageBounds().intersects(screen()));

    mixer().forgetPlayed();
    child.press(cherry);
    child.wait(600ms);
    // The target is read after the 600 ms hold, because at the press the bin was still off the
    // screen.
    child.slideTo(Child::see("dustbin1")->child("dustbinHit")->stageBounds().centre());
    child.lift();
    EXPECT_EQ(mixer().timesPlayed("Sfx downnew"), 1);
    EXPECT_FALSE(cherry->stageBounds().intersects(screen()));
}

TEST_F(Cake, ThePictureCentresTheCakeAndAfterItNoCategoryIsOpen)
{
    openCategory(child, Candles);
    const ClipPtr candle = placeItem(child, Candles, onCake(0.5, 0.1));
    const double cakeX = cake()->x();
    savePhoto(child, "savebtn");
    EXPECT_EQ(photoLibrary().saved().size(), 1u);
    EXPECT_TRUE(store("CheckPhotoPermissionGranted").all().empty());
    // Whatever the photo does to the cake's place has to be undone by the time savePhoto returns.
    EXPECT_EQ(cake()->x(), cakeX);
    EXPECT_TRUE(candle->isVisible());
    EXPECT_TRUE(seeItemsOf(Candles).empty());
    // On a stage 1080 high the button is back at y 81, give or take 1.
    EXPECT_NEAR(Child::see("savebtn")->y(), 0.075 * stage().size().height, 1);
    openCategory(child, Candles);
    EXPECT_FALSE(seeItemsOf(Candles).empty());
}

TEST_F(Cake, ANewCakeStartsFromTheArtAsDrawn)
{
    openCategory(child, Sprinkles);
    // The clip is held across the restart so that it can be asked afterwards whether it is still
    // on the stage.
    const ClipPtr heart = placeItem(child, Sprinkles, onCake(0.3, 0.6));
    child.tap("btnhome");
    child.tap(child.waitToReach("tree1"));
    child.waitUntilStill(child.waitToReach("shape6"));
    EXPECT_FALSE(heart->isOnStage());
    EXPECT_TRUE(cake()->child("shape1Copy")->isVisible());
    EXPECT_EQ(cake()->child("shape1Copy")->currentFrame(), 1);
    EXPECT_FALSE(cake()->child("shape2Copy")->isVisible());
}

} // namespace
} // namespace pipkinvale
