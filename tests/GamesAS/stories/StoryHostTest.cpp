/*
 * Checks how the story host steps through a table of frames: its buttons, cues, victories, music
 * and ending. Some tests run stories opened through the app, with or without an ARM processor,
 * since the music's return from the background depends on it. The others give a host of their own
 * a small table, laid over the camping story's clip, to reach cases in isolation. Both kinds
 * follow the story by its frame number and move it by taps and waits.
 */
#include "GamesAS/stories/StoryHost.h"

#include "GamesAS/stories/CloudScene.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/StageEvents.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::stories {
namespace {

// The tables below put games on frames 1 to 20 at most, so this frame has none and serves as the
// end of the story.
constexpr int closingFrame = 21;

struct RunningStory : AppFixture {
    explicit RunningStory(TestApp::Setup setup = {}) : AppFixture(std::move(setup))
    {
        app.open("GV_storygames", "Camping_Game");
    }

    // Goes to the background and back, then waits a little so that whatever the return sets off
    // has happened before the test looks.
    void visitTheBackground()
    {
        device().setActive(false);
        device().setActive(true);
        child.wait(100ms);
    }
};

TEST_F(RunningStory, ACloudAnswersOnlyAtRestAndItsSoundtrackEndsWithIt)
{
    skipStoryTo(child, 2);
    // At 600 ms the cloud is still on its way and the tap is lost; another 500 ms later, at 1.1 s,
    // it rests and the same tap moves the story on.
    child.wait(600ms);
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 2);
    child.wait(500ms);
    EXPECT_TRUE(mixer().isPlaying("Camping_Game/2.mp3"));
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 3);
    EXPECT_FALSE(mixer().isPlaying("Camping_Game/2.mp3"));
}

TEST_F(RunningStory, WithoutAnArmProcessorComingBackRestartsNoMusic)
{
    visitTheBackground();
    EXPECT_FALSE(mixer().isPlaying("BgMusic2"));
    EXPECT_TRUE(device().keepsAwake());
}

struct StoryOnArm : RunningStory {
    StoryOnArm() : RunningStory({.device = {.processor = "ARM"}}) {}
};

TEST_F(StoryOnArm, ComingBackRestartsTheMusicUntilTheStoryIsLeft)
{
    skipStoryTo(child, 15);
    EXPECT_TRUE(mixer().isPlaying("fire_Flames"));
    visitTheBackground();
    EXPECT_TRUE(mixer().isPlaying("BgMusic2"));
    EXPECT_FALSE(device().keepsAwake());

    // The story must take its hold on the music with it: the same visit to the background now
    // restarts nothing.
    app.leave();
    visitTheBackground();
    EXPECT_FALSE(mixer().isPlaying("BgMusic2"));
    EXPECT_TRUE(device().keepsAwake());
}

TEST_F(StoryOnArm, TheBirthdaySilencesTheBackgroundOnlyWhileItRuns)
{
    // The shell itself stops no sound while the photo dialog is up.
    const auto outlastsTheBackground = [this] {
        // The sound belongs to a scope of this call alone, and the result is read before that
        // scope ends, so the three calls below do not share a sound.
        Scope scope;
        stage().dispatch(events::CameraPopUp);
        mixer().play(scope, cheerSound);
        visitTheBackground();
        stage().dispatch(events::CameraPopUpEnded);
        return mixer().isPlaying(cheerSound);
    };
    // The same probe runs before, during and after the birthday, which shows both that the story
    // silences the sound and that it gives this up on leaving.
    EXPECT_TRUE(outlastsTheBackground());
    app.open("GV_storygames", "BirthDayParty_Game");
    EXPECT_FALSE(outlastsTheBackground());
    app.leave();
    EXPECT_TRUE(outlastsTheBackground());
}

/// Runs other tables over the camping story's clip.
struct OtherTable : AppFixture {
    // The host is cleared while scope and clip still exist. It is reached without a check, so
    // every test of this fixture has to call run first.
    ~OtherTable() override { host->removeAllStuff(); }

    // The table comes as a plain function pointer, so a lambda passed here cannot capture
    // anything.
    void run(Story (*table)())
    {
        app.goToList();
        host.emplace(stage(), table);
        scope.onEvent(events::BackFromGames, [this] { ++endings; });
        AssetLoader::load(scope, "SWFandMusic/StoryGames/Camping_Game.clip", [this](const ClipPtr& clip) {
            // The clip goes onto the stage before the host receives it as its home.
            scope.attach(clip, stage().handle());
            host->setHome(clip, "");
        });
        child.waitFor("the story", [] { return storyFrame() == 1; });
    }

    Scope scope;
    // Declared after scope, so it is destroyed before it.
    std::optional<StoryHost> host;
    int endings = 0;
};

// Wins and finishes in the same moment, half a second after loading. The second call must neither
// cut the victory short nor move the story on twice.
struct WinsTwice : StoryMiniGame {
    void loadGame(const ClipPtr&) override
    {
        m_step.after(500ms, [this] {
            finishWithVictory();
            finish();
        });
    }
};

TEST_F(OtherTable, AWonStepWaitsWithoutButtonsForItsVictoryClipAndTheEndHasTheFullOne)
{
    run([] {
        Story story{.endsWithAdvertChance = false, .stepVictory = Story::StepVictory::Short};
        for (int frame = 1; frame < closingFrame; ++frame)
            story.frames[frame].step = step<WinsTwice>();
        return story;
    });
    // The step was won half a second ago, yet the story stays on its frame while the victory clip
    // runs.
    child.wait(1s);
    EXPECT_EQ(storyFrame(), 1);
    EXPECT_FALSE(Child::see("nextBtn") || Child::see("prevBtn"));
    ASSERT_TRUE(Child::see("storyVictory"));
    EXPECT_EQ(Child::see("storyVictory")->sourcePath(), "victory.clip");
    child.waitFor("the next step", [] { return storyFrame() != 1; });
    // One frame further, not two, although the step finished twice.
    EXPECT_EQ(storyFrame(), 2);
    EXPECT_FALSE(Child::see("storyVictory"));

    skipStoryTo(child, closingFrame);
    child.wait(30s);
    // The short victories of the steps play no burst, so the single one comes from the full
    // victory at the end.
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(OtherTable, ADelayedCueOutlivesItsFrameAndPreviousWithoutAGameStartsOver)
{
    run([] {
        const StepMaker eagerCloud = step<CloudScene>(PlayCloudSceneHouseBuilder);
        return Story{.frames = {{2, {.step = eagerCloud, .nextAt = 0.8, .cue = cheerSound, .cueDelay = 500ms}}}};
    });
    skipStoryTo(child, 2);
    // nextAt is a share of the stage's width: 0.8 of 1920 puts the button at x = 1536, on the
    // lower edge.
    EXPECT_EQ(Child::see("nextBtn")->position(), (Point{0.8 * 1920, 1080}));
    child.tap("prevBtn");
    EXPECT_EQ(storyFrame(), 1);
    // The cue was due 500 ms after frame 2 began and the story has already left that frame, so it
    // is heard only after the wait, on frame 1.
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 0);
    child.wait(500ms);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);

    skipStoryTo(child, 2);
    // This kind of cloud answers after 500 ms, where the camping story's is still deaf at 600 ms.
    child.wait(500ms);
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 3);
}

} // namespace
} // namespace pipkinvale::stories
