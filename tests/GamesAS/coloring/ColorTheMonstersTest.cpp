/*
 * Checks that a painted monster survives restarts, a full disk, photos and the dance. Tests paint
 * with the child's taps and then compare three places: the strokes on the body that shows, the
 * records and files in storage, and single pixels captured from the picture. Restarting the app
 * separates what was stored from what was merely in memory. The last tests follow the mixer's log
 * to check the monster's voices.
 */
#include "GamesAS/kit/PageStore.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Dialogs.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Store.h"
#include "tests/GamesAS/coloring/Artwork.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct MonsterColoring : AppFixture {
    // Number 3 is the default because reopen() and thumbnail() are tied to that monster.
    void open(int number = 3) { app.open("ColoringMonster_games", "idle_" + std::to_string(number)); }
    void reopen()
    {
        app.restart();
        open();
    }
    void paint(const char* button)
    {
        child.tap(button);
        scribbleOn(child, body());
    }
    static ClipPtr body() { return Child::see("body"); }
    /// Of the body that shows, in its own coordinates.
    static Color colorAt(Point spot) { return Image::capture(*body(), 1, 1, Matrix::translation(-spot)).pixel(0, 0); }
    static std::optional<std::string> thumbnail() { return files().read({Root::Storage, "ColoringMonster/3.jpg"}); }
};

TEST_F(MonsterColoring, WhatWasDrawnSinceTheLastClearingComesBackOnBothBodiesAfterARestart)
{
    open();
    paint("btn2");
    child.tap("clrBtn");
    paint("btn3");
    child.tap(body());
    // A copy, since the app is restarted before the two lines are compared.
    const StrokeLayer::Line drawn = strokesOn(body())->lines().at(0);
    reopen();

    // More is stored than shows: the four records come back as one line, because the scribble
    // before the clearing stays away and the tap on the body adds no line.
    EXPECT_EQ(PageStore("ColoringMonster").records<BodyStroke>(3).size(), 4u);
    ASSERT_EQ(linesOn(body()), 1u);
    const StrokeLayer::Line& line = strokesOn(body())->lines().front();
    ASSERT_EQ(line.points.size(), drawn.points.size());
    EXPECT_LT(distance(line.points.back(), drawn.points.back()), 0.01);

    const Point spot = drawn.points.front();
    EXPECT_EQ(colorAt(spot), Color::rgb(0x00CC00));
    // colorAt() looks up the body afresh, so after this tap the same spot is read on the body that
    // dances.
    child.tap("playBtn");
    EXPECT_EQ(colorAt(spot), Color::rgb(0x00CC00));
    child.tap("clrBtn");
    EXPECT_EQ(colorAt(spot), Color::rgb(0xFFFFFF));
}

TEST_F(MonsterColoring, OnlyAColouredMonsterGetsAThumbnailEvenWhenItIsLeftDancing)
{
    open();
    // Clearing an unpainted monster must not count as colouring it.
    child.tap("clrBtn");
    app.leave();
    EXPECT_FALSE(thumbnail());

    open();
    paint("btn6");
    child.tap("playBtn");
    child.wait(1s);
    app.leave();
    EXPECT_TRUE(thumbnail());
}

TEST_F(MonsterColoring, AFullDiskLosesNothingStoredAndReportsNoSuccess)
{
    open();
    paint("btn2");
    takePhoto(child, "savebtn");
    app.leave();
    const auto before = thumbnail();

    open();
    // Writes fail from here on, after one line, its thumbnail and one photo have been stored.
    // Everything below is compared with that state.
    files().setWritesFail(true);
    child.tap("clrBtn");
    paint("btn4");
    paint("btn5");
    takePhoto(child, "savebtn");
    EXPECT_FALSE(child.waitUpTo(3s, [] { return Child::see("savepop") != nullptr; }));
    // The one photo is the one taken before the disk was full.
    EXPECT_EQ(photoLibrary().saved().size(), 1u);
    app.leave();
    open();
    EXPECT_EQ(linesOn(body()), 2u) << "the work stays in memory";

    reopen();
    EXPECT_EQ(thumbnail(), before);
    // Neither the clearing nor the two new lines reached the disk, so after the restart the line
    // painted with btn2 is back alone.
    ASSERT_EQ(linesOn(body()), 1u);
    EXPECT_EQ(strokesOn(body())->lines().front().color, Color::rgb(0xFF00B6));
}

TEST_F(MonsterColoring, APhotoIsAFileWithoutThePaletteAndItsQuestionGoesWithTheGame)
{
    open();
    child.tap("savebtn");
    // Stops at the system's dialog instead of answering it, so that the game is left while the
    // question is still open.
    child.tap("yes");
    ASSERT_TRUE(dialogs().showing());
    stage().dispatch(events::OnClickGameBackBtn);
    child.waitFor("the category screen", [&] { return app.isOn(Screen::SubSelectionScreen); });
    EXPECT_FALSE(dialogs().showing());

    open();
    paint("btn6");
    const Point painted = body()->toStage(strokesOn(body())->lines().at(0).points.front() + Point{0, 25});
    const Point redPot = Child::see("btn1")->toStage({});
    // Taken before the photo, as the colour to expect there. The photo is 1920 wide like the
    // stage, so stage coordinates serve directly as its pixel positions.
    const Color onScreen = Image::capture(stage(), 1, 1, Matrix::translation(-painted)).pixel(0, 0);
    takePhoto(child, "savebtn");
    const Image photo = coloring::lastPhoto();
    EXPECT_EQ(photo.width(), 1920);
    EXPECT_TRUE(coloring::looksLike(photo.pixel(int(painted.x), int(painted.y)), onScreen));
    EXPECT_FALSE(coloring::looksLike(photo.pixel(int(redPot.x), int(redPot.y)), Color::rgb(0xFF0000)));
}

TEST_F(MonsterColoring, With20000PointsItReopensWholeAndDancesWithNoStrokeToRedraw)
{
    // The tap stays outside the measured time; 120 steps are each followed by a paint, so the cost
    // of drawing is included.
    const auto dancingTime = [&] {
        child.tap("playBtn");
        return coloring::timeOf([&] {
            for (int step = 0; step < 120; ++step) {
                app.host().step();
                app.host().paint();
            }
        });
    };
    open();
    const Duration blank = dancingTime();
    // 100 strokes of 200 points make the 20000. They go straight into the store, which is much
    // quicker than tracing them.
    for (int number = 0; number < 100; ++number)
        store("ColoringMonster")
            .edit("ColoringMonster_3")
            .append(BodyStroke{coloring::doodle({-180, -360, 360, 360})}.toValue());
    // The restart reads the strokes back, so they have to be written out first.
    store("ColoringMonster").flush();
    app.restart();
    const Duration reopening = coloring::timeOf([&] {
        open();
        app.host().paint();
    });
    ASSERT_EQ(linesOn(body()), 100u);
    const Duration full = dancingTime();
    const ClipPtr dancer = Child::see("body");
    // The lines must be gone from the dancing body, with a bitmap as its topmost child in their
    // place.
    EXPECT_EQ(linesOn(dancer), 0u);
    const NodePtr coat = dancer->children().back();
    EXPECT_EQ(coat->kind(), Node::Kind::Bitmap);
    // It hops on whole pixels, so that its picture is painted once and then only copied; beneath it, nothing.
    for (int step = 0; step < 48; ++step, app.host().step()) {
        const Matrix placed = coat->stageMatrix();
        ASSERT_NEAR(placed.tx, std::round(placed.tx), 1e-6) << step;
        ASSERT_NEAR(placed.ty, std::round(placed.ty), 1e-6) << step;
    }
    EXPECT_EQ(std::ranges::count_if(dancer->children(), &Node::isVisible), 1);

    // The times go into the report without being asserted.
    RecordProperty("reopeningMs", int(reopening.count()));
    RecordProperty("blankDanceMs", int(blank.count()));
    RecordProperty("fullDanceMs", int(full.count()));
}

TEST_F(MonsterColoring, EveryMonsterHasThreeVoicesAndNeverRepeatsOne)
{
    for (int number = 1; number <= 11; ++number) {
        open(number);
        mixer().forgetPlayed();
        const auto voices = [] {
            std::vector<std::string> paths;
            for (const Mixer::Played& played : mixer().played())
                if (played.path.find("Music/Monster") != std::string::npos)
                    paths.emplace_back(played.path);
            return paths;
        };
        // Waits until the last voice differs from the one two before it: A, B, A goes on waiting,
        // A, B, C ends it. The size is tested first because the index -3 needs three entries.
        child.waitFor(
            "three voices", [&] { return voices().size() >= 3 && voices().back() != voices().end()[-3]; }, 180s);
        const auto heard = voices();
        // Reaching the end means that no two neighbours are equal.
        EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    }
}

TEST_F(MonsterColoring, TheDanceCutsATurnShortAndEndsInARest)
{
    open();
    // Monster 3 has its voices under Monster4/. The dance must start while one is sounding, or
    // there would be no turn to cut short.
    child.waitFor(
        "a voice", [] { return mixer().isPlaying("Monster4/"); }, 6s);
    child.tap("playBtn");
    child.wait(100ms);
    // The list has to match exactly, so the voice heard a moment ago must have stopped.
    EXPECT_THAT(mixer().playing(), ::testing::UnorderedElementsAre(::testing::HasSubstr("ColorTheMonstersBG"),
                                                                   ::testing::HasSubstr("Playanimation")));
    EXPECT_FALSE(Child::see("playBtn"));
    // The button is away during the dance, and its return marks the end.
    child.waitToReach("playBtn", 9s);
    EXPECT_EQ(mixer().timesPlayed("Monster4/"), 2);
    EXPECT_EQ(Child::see("idle3")->currentFrame(), 1);
}

} // namespace
} // namespace pipkinvale
