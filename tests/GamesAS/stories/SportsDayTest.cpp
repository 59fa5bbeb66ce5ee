/*
 * Plays the games of the sports day story, each opened at the frame that the story's own table
 * gives it. The tests act through the child's taps and swipes, then read progress from the frames
 * of the clips on stage and count sounds in the mixer. Most outcomes follow an animation, so a
 * test waits for a visible state before it checks or taps again. The rule that judges a basketball
 * throw is also tested alone, without the app.
 */
#include "GamesAS/stories/sportsday/Roro_RelayGame.h"
#include "GamesAS/stories/sportsday/SportsDay_Game.h"
#include "GamesAS/stories/sportsday/basketball.h"
#include "GamesAS/stories/sportsday/collectFruits.h"
#include "GamesAS/stories/sportsday/swipeRopeLeftAndRight.h"
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "shell/shared/Global.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/PianoPlayer.h"
#include "tests/players/SportsDayPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct SportsDay : AppFixture {
    /// Opens the story at the game of that class, on the frame that the story's own table gives it.
    template <class Step>
    int openAt()
    {
        // Looking the class up in the table keeps the tests right when scenes are moved; at(0)
        // throws if the story has no such game. The frame is returned so that a test can expect
        // frame + 1 as the next scene.
        const int frame = stories::framesOf<Step>(stories::SportsDay_Game()).at(0);
        app.open("GV_storygames", "SportsDay_Game");
        skipStoryTo(child, frame);
        return frame;
    }
    static bool hasVictory() { return Child::see("storyVictory") != nullptr; }
};

TEST_F(SportsDay, ClearedHurdlesFillTheBarAndATrippedRunnerKeepsHisProgress)
{
    const int frame = openAt<stories::Roro_RelayGame>();
    const ClipPtr runner = Child::see("char"), bar = Child::see("bar");
    jumpNextHurdle(child);
    EXPECT_EQ(bar->currentFrame(), 25);

    child.waitFor("the runner to trip", [&] { return runner->frameLabel() == "fallAnim"; });
    child.tapAt(Global::at(0.5, 0.3));
    // The one sound belongs to the hurdle cleared before the fall, so the tap just made has added
    // none.
    EXPECT_EQ(mixer().timesPlayed("Boing1"), 1) << "a fallen runner cannot jump";
    child.waitFor("him to get up", [&] { return runner->frameLabel() == "RunAnim"; });
    // Each cleared hurdle is worth 25 frames of the bar, and a fall neither adds nor takes any: 25
    // here, then three more hurdles bring it to 100.
    EXPECT_EQ(bar->currentFrame(), 25);
    EXPECT_EQ(mixer().timesPlayed("OuchBoy1"), 1);

    for (int cleared = 2; cleared <= 4; ++cleared)
        jumpNextHurdle(child);
    EXPECT_EQ(bar->currentFrame(), 100);
    // A full bar does not bring the victory at once: the runner first comes to rest, and only then
    // does the clip appear.
    EXPECT_FALSE(hasVictory());
    child.wait(500ms);
    EXPECT_EQ(runner->frameLabel(), "idleAnim");
    child.waitFor("the victory clip", hasVictory);
    child.waitFor(
        "the next scene", [frame] { return storyFrame() == frame + 1; }, 10s);
}

TEST_F(SportsDay, NextDuringTheRelaysLastMomentsCancelsItsVictory)
{
    const int frame = openAt<stories::Roro_RelayGame>();
    for (int cleared = 1; cleared <= 4; ++cleared)
        jumpNextHurdle(child);
    // The fourth hurdle has filled the bar but the victory is still to come, so Next falls into
    // that gap. The second of waiting leaves time for a victory still pending to show itself.
    child.tap("nextBtn");
    child.wait(1s);
    EXPECT_FALSE(hasVictory());
    EXPECT_EQ(storyFrame(), frame + 1);
}

TEST(Basketball, TheMarkerIsJudgedAgainstTheZonesAndAStrayStopIsThatSidesMiss)
{
    using enum stories::basketball::Throw;
    // The four edges bound three zones, and the middle one is the goal. Its lower edge belongs to
    // it and its upper edge does not: -100 and 99.9 are goals, 100 is already a miss.
    const std::array<double, 4> zones{-400, -100, 100, 400};
    const struct {
        double x;
        bool coin;
        stories::basketball::Throw expected;
    } cases[] = {{-100, true, Goal},        {99.9, false, Goal},     {-400, true, DirectMiss},
                 {-101, false, BounceMiss}, {100, true, BounceMiss}, {399, false, WideMiss},
                 {-500, true, DirectMiss},  {400, false, WideMiss},  {900, true, BounceMiss}};
    for (const auto& c : cases)
        EXPECT_EQ(stories::basketball::judge(c.x, zones, c.coin), c.expected) << c.x;
}

TEST_F(SportsDay, OnlyGoalsCountAndTheBoardMovesWhenTheBallIsThrough)
{
    openAt<stories::basketball>();
    const ClipPtr player = Child::see("roro"), board = Child::see("score");
    const ClipPtr marker = Child::see("movingBeam")->child("obj");
    const ClipPtr court = Child::see("whole");
    // The marker's place is taken through the stage into the court's own coordinates, so that it
    // can be compared with l2 there. The 30 units to spare keep the stop clearly on the left.
    child.waitFor("the marker to be left of the middle",
                  [&] { return court->fromStage(marker->toStage({})).x < court->child("l2")->x() - 30; });
    child.tapAt(Global::at(0.5, 0.3));
    // A miss on the left can go two ways by chance, so either of its frames will do.
    EXPECT_TRUE(player->currentFrame() == 3 || player->currentFrame() == 4);
    child.tapAt(Global::at(0.5, 0.3));
    child.waitFor("the miss to end", [&] { return player->currentFrame() == 1; });
    EXPECT_EQ(board->currentFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("SfxComputerError14"), 1) << "no tap counts during a throw";

    for (int goals = 1; goals <= 3; ++goals) {
        stopBeamInTheMiddle(child);
        EXPECT_EQ(player->currentFrame(), 2);
        // The board starts at 1 and lags behind the throw: during goal 2 it still shows 2, and it
        // turns to 3 when the ball has dropped through.
        EXPECT_EQ(board->currentFrame(), goals);
        child.waitFor("the ball to drop through", [&] { return board->currentFrame() == goals + 1; });
    }
    child.waitFor("the victory clip", hasVictory);
    child.tapAt(Global::at(0.5, 0.3));
    // One miss and three goals make four throws; the tap made during the victory has added no
    // fifth.
    EXPECT_EQ(mixer().timesPlayed("SfxComputerError14"), 4);
    EXPECT_EQ(mixer().timesPlayed("basketnet"), 3);
}

TEST_F(SportsDay, EachFruitCountsOnceAndAFullMeterEndsTheRun)
{
    openAt<stories::collectFruits>();
    const ClipPtr story = Child::see("story"), meter = Child::see("meter");
    const ClipPtr hand = Child::see("tapHand");
    const ClipPtr first = story->child("garbage3");
    // The whole fruit has to be on the near side of the right edge, so that the tap at its centre
    // lands on the screen.
    child.waitFor("the third fruit to come on screen", [&] { return first->stageBounds().right() < Global::width(); });
    EXPECT_TRUE(first->hitTestBox(hand->stageBounds().centre())) << "the hand rides along with its fruit";
    child.tapAt(first->stageBounds().centre());
    EXPECT_FALSE(first->isShowing());
    EXPECT_FALSE(hand->isShowing());
    EXPECT_EQ(meter->currentFrame(), 20);
    child.tapAt(first->stageBounds().centre());
    EXPECT_EQ(meter->currentFrame(), 20) << "a collected fruit is gone for good";

    // The fruit collected above is the first tap.
    int taps = 1;
    // Each pass taps at most one fruit and then looks for the victory again; clips that cannot be
    // tapped cost 50 ms each, which lets the story run on and bring new fruit. Ten taps end the
    // loop if the victory does not come.
    while (!hasVictory() && taps < 10)
        for (const ClipPtr& fruit : story->clips("garbage"))
            if (!fruit->nameContains("copy") && fruit->isShowing() && Global::screen().contains(fruit->position())) {
                child.tap(fruit);
                ++taps;
                break;
            } else
                child.wait(50ms);
    // Each fruit moves the meter on by 20, so the fifth fills it to 100.
    EXPECT_EQ(taps, 5);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 5);
    child.waitFor("the victory clip", hasVictory);
}

TEST_F(SportsDay, ThreeSwipesOfAnyKindSnapTheRopeOnce)
{
    openAt<stories::swipeRopeLeftAndRight>();
    const ClipPtr pullers = Child::see("whole")->child("characters");
    swipe(child, 1);
    EXPECT_EQ(pullers->currentFrame(), 3);
    child.wait(1s);
    swipe(child, 1);
    EXPECT_TRUE(pullers->child("towardsRight")->isOnLastFrame()) << "the same pull only holds on";
    swipe(child, 0);
    swipe(child, -1);
    // Four swipes have been made, but only two of them gave a pull its sound; repeating a pull in
    // the same direction is silent.
    EXPECT_EQ(mixer().timesPlayed("tugofwarpull"), 2);
    child.waitFor("the rope to snap", [&] { return pullers->currentFrame() == 4; });
    child.waitFor("the victory clip", hasVictory);
    // Half a second more lets a second snap or a second victory show up in the counts below.
    child.wait(500ms);
    EXPECT_EQ(mixer().timesPlayed("ropebreak"), 1);
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 1);
}

TEST_F(SportsDay, APianoOpenedAfterTheTugOfWarStillPlays)
{
    openAt<stories::swipeRopeLeftAndRight>();
    for (int direction : {1, -1, 1})
        swipe(child, direction);
    child.waitFor("the victory clip", hasVictory);
    app.leave();
    app.open("Music_games", "AnimalPiano");
    // Forgetting what has played so far leaves only the notes of the two keys to be counted.
    mixer().forgetPlayed();
    // Each key is pressed by a touch of its own number, and both are held until cancelAll. Counted
    // from 1 along C, D, E, F, G, key 1 is C and key 5 is G.
    for (int key : {1, 5})
        Input::current().press(key, pianoKey(key));
    EXPECT_EQ(mixer().timesPlayed("Note C"), 1);
    EXPECT_EQ(mixer().timesPlayed("Note G"), 1);
    Input::current().cancelAll();
}

TEST_F(SportsDay, TheStoryEndsWithTwoVictoriesAndOneWayBackWithoutAnAdvert)
{
    const int frame = openAt<stories::swipeRopeLeftAndRight>();
    for (int direction : {1, 1, 1})
        swipe(child, direction);
    child.waitFor(
        "the closing scene", [frame] { return storyFrame() == frame + 1; }, 20s);
    // The game's own victory must be gone when the closing scene starts, or the wait below would
    // be met by the wrong clip.
    EXPECT_FALSE(hasVictory());
    child.waitFor("the last victory clip", hasVictory, 3s);
    child.waitFor(
        "the category screen", [] { return storyFrame() == 0; }, 15s);
    // Each full victory bursts its balloons once: one for the tug of war and one for the end of
    // the story.
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 2);
    EXPECT_FALSE(Child::see("interstitial"));
}

} // namespace
} // namespace pipkinvale
