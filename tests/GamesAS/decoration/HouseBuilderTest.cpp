/*
 * Builds a house from palettes of stickers and checks how each item lends out a limited number of
 * copies and gets them back. An item is named like "o1_1" and its copies add a further underscore
 * and ending, which is how copiesOf tells them apart. Copies return to the item when they are
 * thrown in the dustbin, dropped over the panels or let go too soon. The later tests cover a sound
 * that is cut off and the two questions asked before a photo, the game's own and the system's.
 */
#include "platform/audio/Mixer.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "tests/players/DecorationPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct House : AppFixture {
    void SetUp() override
    {
        app.open("Decoration_games", "HouseBuilder");
        child.waitUntilStill(child.waitToReach("o4"));
    }
    static ClipPtr house() { return Child::see("mainObj"); }
    // A point on the bottom edge of the house, where across runs from 0 at its left side to 1 at
    // its right.
    static Point onTheGrass(double across)
    {
        const Rect front = house()->stageBounds();
        return {front.x + across * front.width, front.bottom()};
    }
    static std::vector<ClipPtr> copiesOf(const std::string& item)
    {
        // The added underscore leaves out the item itself: "o1_1_" matches its copies but not
        // "o1_1".
        return Child::seeAll([&](const ClipPtr& clip) { return clip->name().starts_with(item + "_"); });
    }
    /// Presses the item and lets go at once, where it was.
    void tapQuickly(const std::string& item)
    {
        child.press(child.waitToReach(item));
        child.lift();
        child.wait(300ms);
    }
    void throwAway(const ClipPtr& copy)
    {
        child.press(copy);
        // The copy is held before the dustbin is measured, so the bin has time to come in; the
        // second wait lets the copy finish leaving.
        child.wait(600ms);
        child.slideTo(Child::see("dustbin1")->child("dustbinHit")->stageBounds().centre());
        child.lift();
        child.wait(600ms);
    }
};

TEST_F(House, AQuickPressTakesNoCopyAndAnEmptyItemTakesNoneUntilOneIsThrownAway)
{
    openPalette(child, "o1");
    tapQuickly("o1_1");
    EXPECT_TRUE(copiesOf("o1_1").empty());

    std::vector<ClipPtr> placed;
    // Three copies are all this item has; after the third it turns slightly transparent and half
    // tinted to show that it is empty.
    for (double across : {0.1, 0.5, 0.9})
        placed.push_back(placeSticker(child, "o1_1", onTheGrass(across)));
    const ClipPtr item = Child::see("o1_1");
    EXPECT_NEAR(item->alpha(), 0.95, 1e-9);
    EXPECT_NEAR(item->tint().amount, 0.5, 1e-9);
    // Pressed while empty, it takes nothing, and stays in sight.
    child.drag(item, onTheGrass(0.3));
    EXPECT_EQ(copiesOf("o1_1").size(), 3u);
    EXPECT_TRUE(Child::see("o1_1"));

    // Going to another palette and back must not make the empty item look full again.
    openPalette(child, "o2");
    openPalette(child, "o1");
    EXPECT_NEAR(Child::see("o1_1")->alpha(), 0.95, 1e-9);

    mixer().forgetPlayed();
    throwAway(placed.front());
    EXPECT_FALSE(placed.front()->isVisible());
    EXPECT_EQ(mixer().timesPlayed("Sfx downnew"), 1);
    EXPECT_EQ(Child::see("o1_1")->alpha(), 1);
    EXPECT_EQ(Child::see("o1_1")->tint().amount, 0);
    // The copy that has waited longest comes next: the one that was thrown away.
    EXPECT_EQ(placeSticker(child, "o1_1", onTheGrass(0.6)), placed.front());
}

TEST_F(House, AStickerDroppedOverThePanelsOrOffTheScreenFallsBackToItsPool)
{
    openPalette(child, "o2");
    const Point panels = Child::see("shpContainer")->stageBounds().centre();
    // The second spot is only 2 below the top of the screen, straight above the panels, so both
    // ways of missing are tried.
    for (const Point spot : {panels, Point{panels.x, 2}}) {
        child.drag(child.waitToReach("o2_3"), spot);
        child.wait(700ms);
        EXPECT_TRUE(copiesOf("o2_3").empty());
    }
    // If either missed drop had used up a copy, these three could not all be placed.
    for (double across : {0.2, 0.5, 0.8})
        placeSticker(child, "o2_3", onTheGrass(across));
    EXPECT_EQ(copiesOf("o2_3").size(), 3u);
}

TEST_F(House, APressWhileACopyIsFallingTakesNothing)
{
    openPalette(child, "o1");
    child.drag(child.waitToReach("o1_2"), Child::see("shpContainer")->stageBounds().centre());
    // There is deliberately no wait after the drag: the press has to come while the copy is still
    // on its way back.
    child.press(Child::see("o1_2"));
    child.lift();
    EXPECT_TRUE(Child::see("o1_2"));
    child.wait(700ms);
    EXPECT_TRUE(copiesOf("o1_2").empty());
    EXPECT_TRUE(Child::see("o1_2"));
}

TEST_F(House, TheDustbinGoesAwayAfterEveryMoveHoweverShort)
{
    openPalette(child, "o1");
    const ClipPtr flower = placeSticker(child, "o1_4", onTheGrass(0.5));
    child.press(flower);
    child.lift();
    child.wait(1s);
    // The dustbin may be gone altogether or merely stand clear of the background; both count as
    // away.
    EXPECT_FALSE(Child::see("dustbin1") && Child::see("dustbin1")->hitTestObject(*house()->parent()->child("bg")));
    EXPECT_TRUE(flower->isVisible());
}

TEST_F(House, AStoppedSoundNoLongerHoldsItsGuard)
{
    openPalette(child, "o4");
    child.tap(child.waitToReach("item_2"));
    // The sound of the first tap is cut off before the second tap. If its guard outlived it,
    // "item_3" would be chosen without a sound.
    sounds().stopAllSounds();
    mixer().forgetPlayed();
    child.tap(child.waitToReach("item_3"));
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 1);
    EXPECT_EQ(house()->child("o4target")->currentFrame(), 3);
}

TEST_F(House, TheOwnQuestionShowsUntilTheSystemHasAnsweredOnce)
{
    const Store& answers = store("CheckPhotoPermissionGranted");
    child.tap(child.waitToReach("savebtn"));
    child.tap(child.waitToReach("no"));
    // Saying no to the game's own question stores nothing, which is why the question shows again
    // at the next tap.
    EXPECT_TRUE(answers.all().empty());
    EXPECT_TRUE(photoLibrary().saved().empty());

    child.tap("savebtn");
    child.tap(child.waitToReach("yes"));
    child.tap(dialogs().button(PhotoLibrary::allowLabel));
    child.waitFor(
        "the saved message", [] { return Child::see("savepop") != nullptr; }, 2s);
    EXPECT_TRUE(answers.has("bool"));
    EXPECT_EQ(photoLibrary().saved().size(), 1u);

    child.tap("savebtn");
    child.wait(300ms);
    // The answer is on record now, so the second photo goes straight to the library.
    EXPECT_FALSE(Child::see("requestPopUp"));
    EXPECT_EQ(photoLibrary().saved().size(), 2u);
}

TEST_F(House, AnAnswerStoredElsewhereSkipsTheQuestionAndARefusalShowsTheMessage)
{
    app.leave();
    // Stored between leaving and opening again, so the game meets an answer it never asked for. A
    // refusal counts as an answer too: no question shows, only the message with "okbtn".
    store("CheckPhotoPermissionGranted").set("denied", true);
    photoLibrary().setPermission(Permission::Denied);
    SetUp();
    child.tap(child.waitToReach("savebtn"));
    child.wait(300ms);
    EXPECT_FALSE(Child::see("requestPopUp"));
    mixer().forgetPlayed();
    child.tap(child.waitToReach("okbtn"));
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 1);
    EXPECT_FALSE(Child::see("errormsg"));
    EXPECT_TRUE(photoLibrary().saved().empty());
}

} // namespace
} // namespace pipkinvale
