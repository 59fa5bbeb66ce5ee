/*
 * Checks the shell's parsing and layout rules as plain functions, with literal input and no
 * running app. The tests share nothing, and most of their cases sit right on a limit.
 */
#include "shell/catalogue/Catalogue.h"
#include "shell/ShellClips.h"
#include "shell/Transition.h"
#include "shell/catalogue/SongList.h"

#include <gtest/gtest.h>

namespace pipkinvale {
namespace {

TEST(Catalogue, FindsEachKindOfContentInItsOwnFolder)
{
    const auto catalogue = Catalogue::parse(R"({"ButtonsData": {
        "A_games": {"one": {"SWFName": "One", "SwfDownloadPath": "Pack"}, "two": {}},
        "B_tales": {"one": {"SWFName": "One", "SwfDownloadPath": "Pack"}},
        "C_songs": {"one": {"SWFName": "One", "SwfDownloadPath": "Pack^one"}}}})");

    // The ending of the category name picks the folder: games get an extra SWF level, tales do
    // not, and songs move to ExtraSounds. For the song, "Pack^one" gives "Pack", the part before
    // the caret.
    EXPECT_EQ(catalogue.find("A_games", "one")->clipPath(), "SWFandMusic/Pack/SWF/One.clip");
    EXPECT_EQ(catalogue.find("B_tales", "one")->clipPath(), "SWFandMusic/Pack/One.clip");
    EXPECT_EQ(catalogue.find("C_songs", "one")->clipPath(), "ExtraSounds/Pack/SWF/One.clip");
    EXPECT_EQ(catalogue.find("B_tales", "two"), nullptr);
    // "two" counts although its entry is empty, and an unknown category counts as 0.
    EXPECT_EQ(catalogue.Count_gameNumber("A_games"), 2);
    EXPECT_EQ(catalogue.Count_gameNumber("D_games"), 0);
}

TEST(SongList, PairsByPositionAndLeavesOutASongWithoutLyrics)
{
    const auto songs = SongList::parse("<LOADSWF><SWF NAME='a'/><SWF NAME='b'/><SWF NAME='a'/><SWF NAME='c'/>"
                                       "<LYRICS NAME='1'/><LYRICS NAME='2'>0$1$ </LYRICS><LYRICS NAME='3'/></LOADSWF>");

    // The pairs are a-1, b-2, a-3, and nothing is left for c. Of the two songs named a the first
    // wins, and its empty lyrics do not leave it out.
    EXPECT_EQ(songs.find("a")->musicPath, "ExtraSounds/1");
    EXPECT_EQ(songs.find("b")->lyrics, "0$1$ ");
    EXPECT_EQ(songs.find("c"), nullptr);
}

TEST(Category, TurnsWideAtAnAspectOfExactlyOnePointEight)
{
    const Category stories("GV_storygames");
    EXPECT_STREQ(stories.layoutOn({1799, 1000}).holder, "mc2");
    EXPECT_STREQ(stories.layoutOn({1800, 1000}).holder, "mc");
}

TEST(Transition, HandsOverJustBeforeItsMiddle)
{
    for (const auto& [frames, handOver] : {std::pair{60, 28}, {33, 15}, {22, 11}})
        EXPECT_EQ(handOverFrame(frames), handOver) << frames;
}

TEST(Stretch, WidensPicturesOnlyOnScreensInsideTheWindow)
{
    struct Case {
        Size screen;
        Stretch stretch;
        double heightFraction;
        Size expected;
    };
    // The picture is 2000 x 1000.
    for (const auto& [screen, stretch, heightFraction, expected] : {
             // The window runs from 1218 x 563 to 2436 x 1125, limits included. The scale is the
             // screen height over 1000, times heightFraction. Outside the window the picture keeps
             // its 2:1 shape, so 1217 x 563 gives 1126 x 563. Inside it, ToWidth takes the screen
             // width times the scale, 1218 * 0.563, and ToScreen the screen width times
             // heightFraction, 1920 * 1.02.
             Case{{1218, 563}, Stretch::ToWidth, 1, {1218 * 0.563, 563}},
             Case{{2436, 1125}, Stretch::ToWidth, 1, {2436 * 1.125, 1125}},
             Case{{1920, 1080}, Stretch::ToWidth, 1.012, {1920 * 1.08 * 1.012, 1080 * 1.012}},
             Case{{1217, 563}, Stretch::ToWidth, 1, {1126, 563}},
             Case{{1218, 562}, Stretch::ToWidth, 1, {1124, 562}},
             Case{{2437, 1125}, Stretch::ToWidth, 1, {2250, 1125}},
             Case{{2436, 1126}, Stretch::ToScreen, 1, {2252, 1126}},
             Case{{1024, 768}, Stretch::ToScreen, 1.02, {2 * 768 * 1.02, 768 * 1.02}},
             Case{{1920, 1080}, Stretch::ToScreen, 1.02, {1920 * 1.02, 1080 * 1.02}},
             Case{{1218, 1125}, Stretch::ToScreen, 1, {1218, 1125}},
         }) {
        const Size size = stretchedSize({2000, 1000}, screen, stretch, heightFraction);
        EXPECT_DOUBLE_EQ(size.width, expected.width) << screen.width << 'x' << screen.height;
        EXPECT_DOUBLE_EQ(size.height, expected.height) << screen.width << 'x' << screen.height;
    }
}

} // namespace
} // namespace pipkinvale
