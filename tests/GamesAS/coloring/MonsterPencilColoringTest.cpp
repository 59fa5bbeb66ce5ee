/*
 * Tests the crayon pictures: scribbling, the talking pencil, the eraser, clearing, the order of
 * the pages and saving a photo. The fixture opens the game and looks up the page and pencil afresh
 * on each call, since both change as the child goes on. Results are read mostly from the stroke
 * lines kept on a page and from the pencil's current frame, where frame 1 is rest and higher
 * frames are talk.
 */
#include "GamesAS/coloring/PencilCase.h"
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct CrayonPictures : AppFixture {
    CrayonPictures()
    {
        app.open("Coloring_games", "MonsterPencilColoring");
        child.wait(1s);
    }

    static ClipPtr sky() { return coloring::makeColorAreaArray(seeColoringPage()).front(); }
    static ClipPtr pencil() { return Child::see("pencil"); }
};

TEST_F(CrayonPictures, TheOrderComesRoundBlankAndEachPictureStartsWithThePencil)
{
    const ClipPtr first = seeColoringPage();
    scribbleOn(child, sky());
    child.tap("eraser");
    EXPECT_FALSE(pencil());
    for (int next = 1; next <= 10; ++next) {
        child.tap("nextBtn");
        // Ten pages form a ring, so the first nine taps must show another page and the tenth the
        // first one again, now without its scribble.
        EXPECT_EQ(seeColoringPage() == first, next == 10);
        EXPECT_TRUE(pencil());
    }
    EXPECT_EQ(linesOn(first), 0u);
}

TEST_F(CrayonPictures, ThePencilTalksRestsAndTalksAnotherWayUntilTheFingerLifts)
{
    const ClipPtr area = sky();
    child.press(area);
    // The finger goes far to the right, but the pencil stops at the palette's left edge.
    child.slideTo({1900, 500});
    EXPECT_NEAR(pencil()->x(), Child::see("pallet")->stageBounds().x, 0.5);
    for (int talk = 0; talk < 8; ++talk) {
        // Remembers which way of talking is running, because after the rest a different frame has
        // to follow.
        const int way = pencil()->currentFrame();
        child.waitFor(
            "a rest", [] { return pencil()->currentFrame() == 1; }, 3s);
        child.waitFor(
            "more talk", [] { return pencil()->currentFrame() > 1; }, 3100ms);
        EXPECT_NE(pencil()->currentFrame(), way);
    }
    child.wait(300ms);
    // Two sounds play while the finger is down and one after it lifts, so lifting ends exactly
    // one.
    EXPECT_EQ(mixer().playing().size(), 2u);
    child.lift();
    EXPECT_EQ(mixer().playing().size(), 1u);
    EXPECT_FALSE(child.waitUpTo(5s, [] { return pencil()->currentFrame() > 1; }));
    EXPECT_EQ(linesOn(area), 1u);
}

TEST_F(CrayonPictures, ClearingKeepsTheEraserAsTheOnlyTool)
{
    scribbleOn(child, sky());
    child.tap("eraser");
    child.tap("clrBtn");
    scribbleOn(child, sky());
    // A count of one shows that clearing removed the first scribble, and its white colour that the
    // eraser stayed chosen.
    ASSERT_EQ(linesOn(seeColoringPage()), 1u);
    EXPECT_EQ(strokesOn(sky())->lines().front().color, Color::rgb(0xFFFFFF));
    EXPECT_FALSE(pencil());
}

TEST_F(CrayonPictures, AFullDiskShowsTheErrorAndLeavesThePictureToBeSavedLater)
{
    scribbleOn(child, sky());
    photoLibrary().setPermission(Permission::Granted);
    files().setWritesFail(true);
    takePhoto(child, "saveBtn");
    EXPECT_FALSE(Child::see("savepop"));
    child.tap("okbtn");
    EXPECT_EQ(linesOn(seeColoringPage()), 1u);

    // The picture kept its line through the failure, so the same drawing can now be saved without
    // being drawn again.
    files().setWritesFail(false);
    takePhoto(child, "saveBtn");
    EXPECT_TRUE(Child::see("savepop"));
    EXPECT_TRUE(files().exists({Root::Pictures, photoLibrary().saved().at(0)}));
}

} // namespace
} // namespace pipkinvale
