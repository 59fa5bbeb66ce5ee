/*
 * Plays a test song in the running shell and checks how it ends, pauses and resumes. SetUp
 * launches o_1 in a category of the test's own, so a case begins with the song already on screen.
 * The music ends when a case calls the probe's endSong; the pause buttons and the device's active
 * state drive the rest.
 */
#include "tests/shell/ShellFixture.h"

namespace pipkinvale {
namespace {

class Songs : public ShellFixture {
protected:
    void SetUp() override { startInContent("MonsterRhymes_songs"); }
};

TEST_F(Songs, ASongReturnsToItsCategoryAtItsEnd)
{
    child().wait(6s);
    probes.endSong();
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
    EXPECT_THAT(probes.calls, ElementsAre("addLyrics ExtraSounds/Tests/Music/o_1", "removeAllStuff"));
    EXPECT_EQ(playTimeReports(), 1);
    EXPECT_FALSE(Child::see("btnPause"));
}

TEST_F(Songs, APauseFreezesAllAndASongResumedLateStaysOnItsLastScene)
{
    child().wait(6s);
    child().tap("btnPause");
    // A tap that got through the pause to the home button would leave the song, and there would be
    // no btnResume to tap below.
    tapAtOnce(shell().homeButton());
    child().wait(100ms);
    EXPECT_EQ(stage().frameRate(), 0);

    child().tap("btnResume");
    EXPECT_EQ(stage().frameRate(), 24);
    probes.endSong();
    EXPECT_EQ(shell().currFrame(), Screen::Songs);
    app->leave();
}

TEST_F(Songs, TheBackgroundPausesOnceAndTheForegroundResumes)
{
    child().tap("btnPause");
    device().setActive(false);
    device().setActive(true);
    EXPECT_EQ(timesCalled("pause"), 1);
    EXPECT_EQ(timesCalled("resume"), 1);
    EXPECT_FALSE(Child::see("songPause"));
}

TEST_F(Songs, APauseThatIsOverAtOnceFreezesNothing)
{
    device().setActive(false);
    device().setActive(true);
    child().wait(1s);
    EXPECT_EQ(stage().frameRate(), 24);

    device().setActive(false);
    device().pressBackKey();
    child().wait(1s);
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
    EXPECT_EQ(stage().frameRate(), 24);
}

TEST_F(Songs, ASongWithoutLyricsLeadsBackToItsCategory)
{
    // o_8 is the one button without a LYRICS entry. Its error is taken here, or TearDown would
    // fail the test.
    app->leave();
    child().tap("o_8");
    child().wait(3s);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("o_8")));
    EXPECT_EQ(shell().currFrame(), Screen::SubSelectionScreen);
}

} // namespace
} // namespace pipkinvale
