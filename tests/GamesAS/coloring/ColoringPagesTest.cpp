/*
 * Tests the colouring book by drawing with the child's finger and comparing the screen, the saved
 * strokes and the thumbnails. The fixture opens page 1 before every test that uses it, and its
 * helpers read the files directly, so a check sees what has reached the disk and not what the
 * running game remembers. Restarts, failing writes and a stroke cut off by the back key show when
 * the work is stored. The last test fills the whole book and records how long drawing, saving and
 * reopening take.
 */
#include "GamesAS/coloring/FunColoringPages.h"
#include "platform/audio/Mixer.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "tests/GamesAS/coloring/Artwork.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::coloring {
namespace {

using ::testing::IsEmpty;

constexpr Color white = Color::rgb(0xFFFFFF);
constexpr Color blue = Color::rgb(0x3D9DF6);
/// On the first page of a 1920 by 1080 screen: a spot in the sky, and one on the cow.
constexpr Point inTheSky{640, 260};
constexpr Point onTheCow{800, 720};

struct ColoringPages : AppFixture {
    ColoringPages() { open(); }

    void open(const std::string& button = "o_1")
    {
        app.open("ColoringPage_games", button);
        child.waitToReach("eraser");
        child.wait(600ms);
    }
    void drawInBlue(Point from, Point to)
    {
        child.tap(nameOfColor(blue));
        child.trace({from, to});
        child.wait(3s);
    }
    // A short stroke through the spot that the tests look at: from (610, 260) to (670, 260).
    void dabTheSky() { drawInBlue(inTheSky - Point{30, 0}, inTheSky + Point{30, 0}); }
    Color seenAt(Point point) { return app.host().screenshot().pixel(int(point.x), int(point.y)); }

    /// What the disk holds at this moment, were the app to be killed: in the store's file, or in a file of its own.
    static Value saved(int page = 1)
    {
        const std::string key = "ColoringPage_" + std::to_string(page);
        const auto bytes = files().read({Root::Storage, "stores/ColoringPage.json"});
        // A missing store file is read as an empty object, so the key is absent and the search
        // goes on to the page's own file. An empty list is not absent: it is returned as a page
        // that holds no strokes.
        if (Value inStore = readJson(bytes.value_or("{}"))[key]; !inStore.isAbsent())
            return inStore;
        const auto own = files().read({Root::Storage, "stores/ColoringPage.large/" + key + ".json"});
        // With neither file there, the result is an absent value.
        return own ? readJson(*own) : Value();
    }
    static std::optional<std::string> thumbnail(int page = 1)
    {
        return files().read({Root::Storage, "ColoringPage/" + std::to_string(page) + ".jpg"});
    }
};

TEST_F(ColoringPages, AStrokeStaysInItsPartAndComesBackAfterARestartWithItsThumbnail)
{
    // The stroke starts in the sky and ends on the cow. It belongs to the part where it began, so
    // the cow must stay white.
    drawInBlue(inTheSky, onTheCow);
    EXPECT_EQ(seenAt(inTheSky), blue);
    EXPECT_EQ(seenAt(onTheCow), white);
    EXPECT_EQ(saved().list().size(), 1u);
    // The thumbnail shows the sheet at its size on the stage, so taking away the sheet's corner
    // gives the pixel. It is worked out now, while the page is still on the stage.
    const Point onThumbnail = inTheSky - seeColoringPage()->child("sheet")->stageBounds().topLeft();

    // Restarts without leaving the game first, so the stroke must have been stored when it was
    // drawn.
    app.restart();
    open();
    EXPECT_EQ(seenAt(inTheSky), blue);

    app.leave();
    EXPECT_TRUE(looksLike(Image::decode(*thumbnail())->pixel(int(onThumbnail.x), int(onThumbnail.y)), blue));
    app.restart();
    app.openCategory("ColoringPage_games");
    child.wait(100ms);
    // The page that was drawn on shows a picture in the list, the untouched one has none.
    EXPECT_EQ(Child::see("o_1")->child("blankMc.container")->childCount(), 1);
    EXPECT_EQ(Child::see("o_2")->child("blankMc.container")->childCount(), 0);
}

TEST_F(ColoringPages, AStrokeUnderWayIsKeptWhenTheBackKeyEndsTheGame)
{
    child.pressAt(inTheSky);
    child.slideTo(inTheSky + Point{40, 0});
    device().pressBackKey();
    child.waitFor("the category screen", [&] { return !app.isInContent(); });
    // The finger comes up after the game has ended, so it is the ending that must store the
    // stroke.
    child.lift();
    EXPECT_EQ(saved().list().size(), 1u);
}

TEST_F(ColoringPages, ClearIsWrittenBackAndLeavesTheEraserInTheHand)
{
    dabTheSky();
    child.tap("eraser");
    child.tap("clrBtn");
    // A cleared page is stored as an empty list.
    EXPECT_EQ(saved(), Value::List{});
    EXPECT_EQ(seenAt(inTheSky), white);

    // The eraser is not picked again, neither after clearing nor on page 2, yet each page gets one
    // white stroke. Erasing is stored as a stroke like any other.
    for (const int page : {1, 2}) {
        child.trace({inTheSky, inTheSky + Point{40, 0}});
        ASSERT_EQ(saved(page).list().size(), 1u);
        EXPECT_EQ(saved(page).list().front()["hex"].text(), "xFFFFFF");
        EXPECT_EQ(linesOn(seeColoringPage()), 1u);
        child.tap("nextBtn");
    }
}

TEST_F(ColoringPages, NextGoesRoundTheBookAndEveryPartCanBeReached)
{
    dabTheSky();
    for (int page = 1; page <= FunColoringPages::pageCount; ++page) {
        ASSERT_EQ(seeColoringPage()->name(), "o" + std::to_string(page));
        // Each area needs a spot that a finger can touch, not covered by something above it.
        for (const ClipPtr& area : makeColorAreaArray(seeColoringPage()))
            EXPECT_TRUE(Child::reach(area)) << "page " << page << ", " << area->parent()->name();
        child.tap("nextBtn");
        // Turning the page writes the thumbnail, but just for page 1, which was drawn on.
        EXPECT_EQ(thumbnail(page).has_value(), page == 1);
    }
    // After pageCount turns the book is back at page 1 with its one line.
    EXPECT_EQ(linesOn(seeColoringPage()), 1u);
}

TEST(ColoringPagesAtFourByThree, NoButtonLiesOnTheSheet)
{
    // Builds its own app, because the fixture's constructor takes no screen size.
    TestApp app({.screen = {1024, 768}});
    app.open("ColoringPage_games", "o_1");
    for (const char* name : {"saveBtn", "clrBtn", "nextBtn", "homeButton"})
        EXPECT_FALSE(Child::see(name)->hitTestObject(*seeColoringPage()->child("sheet"))) << name;
}

TEST_F(ColoringPages, OnlyTheEraserMarksTheBoardAndOnlyAPencilWakesTheAnimal)
{
    const ClipPtr board = Child::see("colourBoard");
    // With a pencil in hand this trace leaves no line but makes the cow call. The same trace with
    // the eraser leaves a line and no second call.
    child.trace({{60, 500}, {120, 560}});
    EXPECT_EQ(linesOn(board), 0u);
    EXPECT_EQ(mixer().timesPlayed("animals/Cow"), 1);

    child.tap("eraser");
    child.trace({{60, 500}, {120, 560}});
    child.wait(4s);
    EXPECT_EQ(linesOn(board), 1u);
    EXPECT_EQ(mixer().timesPlayed("animals/Cow"), 1);
    EXPECT_FALSE(mixer().isPlaying("eraser"));
    // Marks on the board are not part of the page, so nothing of them is stored with it.
    EXPECT_EQ(store("ColoringPage").get("ColoringPage_1"), Value::List{});
}

TEST_F(ColoringPages, AFullDiskLosesNothingStoredEarlierAndReportsNoSuccess)
{
    dabTheSky();
    app.leave();
    const auto earlier = thumbnail();
    // Permission is given beforehand, so that the photo fails for the disk and not for a refusal.
    photoLibrary().setPermission(Permission::Granted);

    files().setWritesFail(true);
    open();
    drawInBlue(onTheCow, onTheCow + Point{20, 0});
    takePhoto(child, "saveBtn");
    EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("savepop") != nullptr; }));
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());
    app.leave();
    // The stroke on the cow was never written, so the thumbnail must stay as it was.
    EXPECT_EQ(thumbnail(), earlier);

    app.restart();
    open();
    EXPECT_EQ(seenAt(inTheSky), blue);
    EXPECT_EQ(saved().list().size(), 1u);
}

TEST_F(ColoringPages, APhotoIsAFileWithThePictureAndWithoutTheControls)
{
    dabTheSky();
    std::vector<std::pair<Point, Color>> controls;
    for (const char* name : {"saveBtn", "clrBtn", "nextBtn", "homeButton"}) {
        // The spot 38 below the centre is remembered with its colour, to be looked for in the
        // photo and again on the screen.
        const Point onItsFace = Child::see(name)->stageBounds().centre() + Point{0, 38};
        controls.emplace_back(onItsFace, seenAt(onItsFace));
    }
    takePhoto(child, "saveBtn");

    const Image photo = lastPhoto();
    // The photo ends at the left edge of the palette.
    EXPECT_EQ(photo.width(), int(Child::see("pallet")->stageBounds().x));
    EXPECT_EQ(photo.height(), 1080);
    EXPECT_TRUE(looksLike(photo.pixel(int(inTheSky.x), int(inTheSky.y)), blue));
    // Gives the controls time to come back, since the loop also checks that they show again.
    child.wait(1s);
    for (const auto& [spot, color] : controls) {
        EXPECT_FALSE(looksLike(photo.pixel(int(spot.x), int(spot.y)), color));
        EXPECT_EQ(seenAt(spot), color);
    }
}

TEST_F(ColoringPages, TheOwnQuestionComesUntilTheSystemHasAnsweredOnce)
{
    // A reference, so each check below sees the answers as they are by then.
    const Store& answers = store("CheckPhotoPermissionGranted");
    child.tap("saveBtn");
    child.tap("no");
    // Saying no to the app's own question stores nothing, so the question comes again at the next
    // tap.
    EXPECT_THAT(answers.all(), IsEmpty());

    photoLibrary().setPermission(Permission::Denied);
    child.tap("saveBtn");
    child.tap("yes");
    child.tap("okbtn");
    // This time no "yes" is needed: the system has answered, and the tap leads straight to the
    // message with okbtn.
    child.tap("saveBtn");
    child.tap("okbtn");
    EXPECT_TRUE(answers.has("denied") && !answers.has("bool"));
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());

    photoLibrary().setPermission(Permission::Granted);
    child.tap("saveBtn");
    child.wait(1s);
    // The earlier refusal stays on record beside the permission.
    EXPECT_TRUE(answers.has("denied") && answers.has("bool"));
    EXPECT_TRUE(Child::see("savepop"));
}

TEST_F(ColoringPages, ABookOf20000PointsAPageReopensWholeAndTakesMoreStrokes)
{
    // Paints after every step while the finger slides, so that the time includes drawing. It
    // returns with the finger still down; the caller lifts it, which lets the saving be timed by
    // itself.
    const auto drawingTime = [&] {
        app.host().paint();
        app.stepper = [](HeadlessHost& host) {
            host.step();
            host.paint();
        };
        child.pressAt(inTheSky);
        const Duration time = timeOf([&] { child.slideTo({1200, 420}, 2s); });
        // Back to steps without painting for the rest of the test.
        app.stepper = &HeadlessHost::step;
        return time;
    };
    const Duration onEmptyPage = drawingTime();
    child.lift();

    for (int number = 0; number < 100; ++number)
        store("ColoringPage")
            .edit("ColoringPage_1")
            .append(PartStroke{"part1", doodle({-560, -440, 1120, 880})}.toValue());
    // The other pages get a copy of page 1, which holds the first stroke and the 100 doodles.
    for (int page = 2; page <= FunColoringPages::pageCount; ++page)
        store("ColoringPage").set("ColoringPage_" + std::to_string(page), store("ColoringPage").get("ColoringPage_1"));
    app.restart();
    const Duration reopening = timeOf([&] {
        app.open("ColoringPage_games", "o_1");
        app.host().paint();
    });
    child.wait(3s);
    ASSERT_EQ(linesOn(seeColoringPage()), 101u);
    const Duration onFullPage = drawingTime();
    const Duration saving = timeOf([&] { child.lift(); });
    app.restart();
    // Page 1 has gained the stroke drawn after the restart, 1 + 100 + 1. Page 2 keeps the 101 it
    // was given.
    EXPECT_EQ(store("ColoringPage").get("ColoringPage_1").list().size(), 102u);
    EXPECT_EQ(store("ColoringPage").get("ColoringPage_2").list().size(), 101u);

    RecordProperty("reopeningMs", int(reopening.count()));
    RecordProperty("emptyPageMs", int(onEmptyPage.count()));
    RecordProperty("fullPageMs", int(onFullPage.count()));
    RecordProperty("savingMs", int(saving.count()));
}

} // namespace
} // namespace pipkinvale::coloring
