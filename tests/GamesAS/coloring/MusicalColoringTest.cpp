/*
 * Tests the musical canvas, which sounds a note for the cell under the finger. The note table is
 * checked directly by coordinates, and the running game by tracing, tapping and taking photos.
 */
#include "GamesAS/coloring/NoteGrid.h"
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::coloring {
namespace {

TEST(NoteGrid, NamesEachCellsNoteAndNoneOnABound)
{
    // On a canvas of 1000 by 900 the rows are divided at 300 and 600, and one column bound lies at
    // 140. A point exactly on a bound gives no note, while x 1200, beyond the right edge, still
    // gets a note of the last column.
    const std::pair<Point, const char*> cases[]{
        {{0, 0}, "Note C.mp3"},    {{150, 100}, "Note D.mp3"}, {{500, 450}, "Note F+.mp3"},
        {{710, 890}, "N a++.mp3"}, {{1200, 700}, "N b++.mp3"}, {{0.14 * 1000, 100}, ""},
        {{500, 300}, ""},          {{500, 600}, ""},
    };
    for (const auto& [point, note] : cases)
        EXPECT_EQ(noteAt(point, {1000, 900}), note) << point.x << ", " << point.y;
}

struct MusicalCanvas : AppFixture {
    MusicalCanvas() { app.open("Coloring_games", "MusicalColoring"); }
};

TEST_F(MusicalCanvas, ANoteSoundsOnEachEntryIntoItsCellAndATapLeavesADot)
{
    // The path starts in the C+ cell, leaves it and comes back, which makes two entries.
    child.trace({{100, 500}, {180, 520}, {300, 500}, {100, 500}});
    EXPECT_EQ(mixer().timesPlayed("Note C+"), 2);
    EXPECT_EQ(mixer().timesPlayed("Note D+"), 1);

    child.tapAt({100, 640});
    EXPECT_EQ(mixer().timesPlayed("Note C+"), 3);
    EXPECT_EQ(app.host().screenshot().pixel(100, 640), Color::rgb(0xFFFF00));
}

TEST_F(MusicalCanvas, SavedShowsOnlyForAPhotoThatWasSaved)
{
    for (const Permission permission : {Permission::Denied, Permission::Granted}) {
        photoLibrary().setPermission(permission);
        // Writes fail in both rounds, so the second one, with permission granted, still ends in
        // the error that okbtn closes.
        files().setWritesFail(true);
        takePhoto(child, "picBtn");
        EXPECT_FALSE(Child::see("savepop"));
        child.tap("okbtn");
        files().setWritesFail(false);
    }
    // The loop leaves permission granted and writing possible, so this is the one attempt that can
    // succeed.
    takePhoto(child, "picBtn");
    EXPECT_TRUE(Child::see("savepop"));
    EXPECT_TRUE(Child::see("colorIcons"));
    EXPECT_EQ(photoLibrary().saved().size(), 1u);
    child.wait(2600ms);
    EXPECT_FALSE(Child::see("savepop"));
}

} // namespace
} // namespace pipkinvale::coloring
