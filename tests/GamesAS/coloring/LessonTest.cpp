/*
 * Checks the drawing lessons from their data up to the finished picture. Two plain tests feed XML
 * and frame labels to the parsing code, while the others run whole lessons through a fixture that
 * skips the tutorial, keeps hold of the drawing and traces its guide lines. A part moves on by
 * tracing or by the next button, and after the last part comes a finale with play and camera
 * buttons. Waits are chosen close to the lesson's own timings, so changes to those timings can
 * fail these tests.
 */
#include "GamesAS/coloring/lesson/LessonData.h"
#include "GamesAS/coloring/lesson/LessonFinale.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/display/StrokeLayer.h"
#include "shell/shared/Game.h"
#include "tests/players/LessonPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::coloring {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* category = "LearnToDraw_games";

TEST(LessonData, ListsAreTakenByPlaceFromTheFirstEntryOfTheName)
{
    // The first Duck has music and the second has none, which reveals the entry that was used.
    // Blanks around the numbers and the comment inside the entry must not shift anything.
    const XmlElement file = readXml(R"(<Characters><!------ Birds ------>
        <character name = "Duck" bgSound = "x"><!-- DONE --><b> 1.4,2,3, </b><a>no,one,,three</a><scale/></character>
        <character name = "Duck" bgSound = ""><scale>9</scale></character></Characters>)");
    // The lookup respects case, so "duck" finds nothing and gives the defaults: zoom 1 and no
    // music.
    const LessonEntry duck = LessonEntry::find(file, "Duck"), unknown = LessonEntry::find(file, "duck");
    // Zoom 1 is the first number, 1.4. Place 4 is the blank after the last comma and place 5 is
    // past the end, and both fall back to 1.
    EXPECT_THAT((std::vector{duck.zoom(1), duck.zoom(3), duck.zoom(4), duck.zoom(5), unknown.zoom(1)}),
                ElementsAre(1.4, 3, 1, 1, 1));
    // Prompts start at the second item, so "no" is passed over and prompt 1 is "one". The empty
    // item still takes up its place, which leaves "three" as prompt 3.
    EXPECT_THAT((std::vector{duck.prompt(1), duck.prompt(2), duck.prompt(3), duck.prompt(4), duck.praise(1)}),
                ElementsAre("one", "", "three", "", ""));
    EXPECT_TRUE(duck.hasMusic());
    EXPECT_FALSE(unknown.hasMusic());
}

TEST(LessonLabels, CueSoundsInsideTheirFolders)
{
    // A trailing number is dropped, a stray character before the prefix is tolerated, and DSCS
    // names two sounds in this order. A label that climbs out of its folder gives no path at all.
    const std::map<std::string, std::vector<std::string>> cases{
        {"DS_hello_2", {lessonSound("hello")}},
        {"CSWH_toot", {"CommonSounds/whistle/toot.mp3"}},
        {"xCSBO_up", {"CommonSounds/boing/up.mp3"}},
        {"DSCS_pop", {lessonSound("pop"), "CommonSounds/Sfx/pop.mp3"}},
        {"CS_../../secret", {}},
        {"idle_1", {}}};
    for (const auto& [label, paths] : cases)
        EXPECT_EQ(soundsOfLabel(label), paths) << label;
}

struct Lesson : AppFixture {
    void open(const std::string& name)
    {
        app.open(category, name);
        child.tap("skip");
        // The drawing is taken from the first part's parent, so the helpers below can be used only
        // after this call.
        drawing = awaitLessonPart(child)->parent();
    }
    ClipPtr part(int number) const { return drawing->child("part_" + std::to_string(number)); }
    bool isGuided(int number) const { return part(number)->child("area.outline")->isShowing(); }
    /// Traces the stretch between two fractions of the part's first line.
    void trace(int number, double from = 0, double to = 1)
    {
        const std::vector<Point> line = guideLinesOf(part(number)).front();
        // Turns a fraction into an iterator, rounding down. On a line of 200 points, 0 to 0.05
        // covers the points 0 to 9, and a fraction of 1 gives the end iterator, so the last point
        // is included.
        const auto at = [&](double fraction) { return line.begin() + long(fraction * double(line.size())); };
        traceLine(child, {at(from), at(to)});
    }
    void skipToFinale()
    {
        while (Child::see("_next")) {
            child.tap("_next");
            // A tap on the button during the zoom to the next part has no effect, so each round
            // lets the zoom pass before tapping again.
            child.wait(1100ms);
        }
        child.waitToReach("camera_button");
    }

    ClipPtr drawing;
};

TEST_F(Lesson, TutorialPlaysOnceInARunAtItsOwnRate)
{
    app.open(category, "Monkey");
    child.waitToReach("skip");
    EXPECT_EQ(stage().frameRate(), 30);
    EXPECT_FALSE(Child::reach(mainScript().homeButton()));
    // The video is left to finish by itself, which is why no button click may have been counted
    // afterwards.
    child.waitFor("the video to end", [] { return !Child::see("skip"); });
    EXPECT_EQ(stage().frameRate(), 60);
    EXPECT_EQ(mixer().timesPlayed("Sounds/ButtonClick"), 0);
    awaitLessonPart(child);

    app.open(category, "Panda");
    // Nothing taps skip here, so this succeeds only if the second lesson of the run goes straight
    // to its first part.
    awaitLessonPart(child);
    app.restart();
    app.open(category, "Panda");
    child.waitToReach("skip");
}

TEST_F(Lesson, APartNeedsEveryCheckpointAndARest)
{
    open("Monkey");
    // Half the line leaves checkpoints untouched. However long the pause, the part stays open, and
    // the hint comes instead.
    trace(1, 0, 0.5);
    EXPECT_FALSE(Child::see("hint_1"));
    child.wait(6s);
    EXPECT_TRUE(isGuided(1));
    EXPECT_TRUE(Child::see("hint_1"));

    trace(1, 0.5, 1);
    child.wait(3300ms);
    // The line is already complete, but this short stroke starts the rest again. Some 6.6 seconds
    // after completion the part is therefore still guided, and 400 ms more are enough to end it.
    trace(1, 0, 0.05);
    child.wait(3300ms);
    EXPECT_TRUE(isGuided(1));
    child.wait(400ms);
    EXPECT_FALSE(isGuided(1));
    EXPECT_EQ(awaitLessonPart(child), part(2));
}

TEST_F(Lesson, NextDuringAPraiseSkipsNoFurtherPart)
{
    open("Monkey");
    trace(1);
    child.waitFor("the praise", [] { return mixer().isPlaying("Sounds/Good"); });
    child.tap("_next");
    // Long enough for the praise to have ended, had it gone on playing. A second advance from it
    // would make part 3 visible.
    child.wait(5s);
    EXPECT_TRUE(isGuided(2));
    EXPECT_FALSE(part(3)->isVisible());
}

TEST_F(Lesson, APraiseThatIsCutOffStillLeadsOn)
{
    open("Monkey");
    trace(1);
    child.waitFor("the praise", [] { return mixer().isPlaying("Sounds/Good"); });
    // The lesson must not depend on the praise reaching its natural end, or silencing it here
    // would leave the child stuck on part 1.
    sounds().stopAllSounds();
    EXPECT_EQ(awaitLessonPart(child), part(2));
}

TEST_F(Lesson, PreviousRevisitsAPartWhichAnyStrokeThenEnds)
{
    open("Monkey");
    EXPECT_FALSE(Child::see("previous"));
    child.tap("_next");
    child.tap("_next"); // during the zoom
    EXPECT_EQ(awaitLessonPart(child), part(2));

    child.tap("previous");
    EXPECT_EQ(awaitLessonPart(child), part(1));
    EXPECT_FALSE(part(2)->isVisible() || Child::see("hint_2"));
    // On a first visit a twentieth of the line would not finish the part. On a revisit it is
    // enough, and the guide of part 2 returns.
    trace(1, 0, 0.05);
    child.wait(3300ms);
    EXPECT_TRUE(isGuided(2));
}

TEST_F(Lesson, ColourCoversTheGuideAndTheEraserNeverDoes)
{
    open("Monkey");
    // Lists the strokes and the guide in child order, so a later entry lies above an earlier one.
    const auto stacking = [this] {
        std::vector<std::string> layers;
        for (const NodePtr& node : part(1)->child("area")->children()) {
            if (const auto strokes = std::dynamic_pointer_cast<StrokeLayer>(node))
                for (const StrokeLayer::Line& line : strokes->lines())
                    layers.push_back(nameOfColor(line.color));
            else if (node->name() == "outline")
                layers.push_back("guide");
        }
        return layers;
    };
    trace(1, 0, 0.1);
    EXPECT_THAT(stacking(), ElementsAre("guide", "xCC0000"));
    for (const char* tool : {"eraser", "x3D9DF6"}) {
        child.tap(tool);
        trace(1, 0, 0.1);
    }
    // Using the eraser lifts the guide above the red and white strokes, so white never hides it,
    // and the next colour goes on top again.
    EXPECT_THAT(stacking(), ElementsAre("xCC0000", "xFFFFFF", "guide", "x3D9DF6"));
}

TEST_F(Lesson, StrokesStayOnThePaperAndLookTheSameOnceTheirPartIsFinished)
{
    constexpr Color crayon = Color::rgb(0xCC0000);
    open("Monkey");
    const std::vector<Point> line = guideLinesOf(part(1)).front();
    const Point onTheTable{1500, 560};
    traceLine(child, line);
    // Starts on the paper and ends beside it, so the stroke has to be cut off at the paper's edge.
    child.trace({line.front(), onTheTable});
    const auto expectTheStrokes = [&] {
        const Image screen = app.host().screenshot();
        const auto isMarked = [&](Point point) { return screen.pixel(int(point.x), int(point.y)) == crayon; };
        EXPECT_TRUE(std::ranges::all_of(line, isMarked));
        EXPECT_FALSE(isMarked(onTheTable));
    };
    expectTheStrokes();
    child.waitFor("the praise", [] { return mixer().isPlaying("Sounds/Good"); });
    // The same pixels are compared again when the praise begins, because finishing the part must
    // not change how its strokes look.
    expectTheStrokes();
}

TEST_F(Lesson, APausedFinaleWaitsAndTheLastDrawingLeadsToTheFirst)
{
    open("Scooter");
    skipToFinale();
    child.tap("play_button");
    // With the finale paused, the drawing is put on a frame whose label rings the bell. Standing
    // there for 20 seconds must neither ring it again nor lead to the next drawing.
    drawing->gotoAndStop("CSV_CycleBell1");
    child.wait(20s);
    EXPECT_EQ(mixer().timesPlayed("CycleBell1"), 1);
    EXPECT_EQ(mainScript().gameName, "Scooter");

    child.tap("play_button");
    child.waitFor("the next drawing", [] { return mainScript().gameName == "Monkey"; });
    EXPECT_TRUE(Child::see("tableTop"));
    EXPECT_THAT(awaitLessonPart(child)->sourcePath(), ::testing::HasSubstr("Monkey"));
}

TEST_F(Lesson, OnlyASavedPhotoIsCalledSaved)
{
    open("Apple");
    skipToFinale();
    // Pauses the finale, which would otherwise go on to the next drawing while the three photos
    // are tried.
    child.tap("play_button");
    const auto isCalledSaved = [this] {
        child.tap("camera_button");
        return child.waitUpTo(3s, [] { return Child::see("toast") != nullptr; });
    };

    photoLibrary().setPermission(Permission::Denied);
    EXPECT_FALSE(isCalledSaved());
    child.tap("close");

    photoLibrary().setPermission(Permission::Granted);
    files().setWritesFail(true);
    EXPECT_FALSE(isCalledSaved());
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());

    files().setWritesFail(false);
    EXPECT_TRUE(isCalledSaved());
    ASSERT_EQ(photoLibrary().saved().size(), 1u);

    const Image photo = *Image::decode(*files().read({Root::Pictures, photoLibrary().saved().back()}));
    const Image screen = app.host().screenshot();
    const auto differsAt = [&](Point point) {
        const Color a = photo.pixel(int(point.x), int(point.y)), b = screen.pixel(int(point.x), int(point.y));
        // Distance between two colours, with a tolerance for JPEG losses. Channels that are each
        // 10 apart give about 17 and count as equal, while 20 apart in two of them gives about 28
        // and counts as different.
        return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue) > 24;
    };
    for (const char* button : {"homeButton", "camera_button", "play_button"})
        EXPECT_TRUE(differsAt(Child::see(button)->stageBounds().centre() + Point{0, 36})) << button;
    // A spot away from the buttons must match the screen, which shows that the photo is of this
    // scene and differs only where the buttons were.
    EXPECT_FALSE(differsAt({400, 500}));
}

TEST_F(Lesson, APhotoUnderWayGoesWithItsDrawing)
{
    photoLibrary().setPermission(Permission::Granted);
    open("Apple");
    skipToFinale();
    // At 60 frames a second the last 60 frames are one second, so the drawing is replaced before
    // the photo is done.
    child.waitFor("the last second", [this] { return drawing->currentFrame() > drawing->totalFrames() - 60; });
    child.tap("camera_button");
    child.wait(5s);
    EXPECT_THAT(photoLibrary().saved(), IsEmpty());
    app.leave();
}

} // namespace
} // namespace pipkinvale::coloring
