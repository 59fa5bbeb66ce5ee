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

constexpr int closingFrame = 21;

struct RunningStory : AppFixture {
    explicit RunningStory(TestApp::Setup setup = {}) : AppFixture(std::move(setup)) { open(); }
    void open() { app.open("GV_storygames", "Camping_Game"); }
};

TEST_F(RunningStory, PreviousGoesToTheGameBeforeAndIsOfferedFromTheThirdStepOn)
{
    for (int frame : {2, 4}) {
        skipStoryTo(child, frame);
        EXPECT_FALSE(Child::see("prevBtn")) << frame;
    }
    for (auto [from, to] : {std::pair{6, 4}, {8, 4}, {11, 8}, {13, 8}, {14, 13}, {15, 13}, {17, 15}, {19, 15}}) {
        skipStoryTo(child, from);
        child.tap("prevBtn");
        EXPECT_EQ(storyFrame(), to) << from;
    }
}

TEST_F(RunningStory, BackLeavesFromEveryFrameAndNothingFollows)
{
    for (int frame = 1; frame <= closingFrame; ++frame) {
        skipStoryTo(child, frame);
        ASSERT_EQ(storyFrame(), frame);
        app.leave();
        child.wait(2s);
        for (const char* name : {"story", "storyVictory", "nextBtn", "prevBtn"})
            EXPECT_FALSE(Child::see(name)) << name << " after frame " << frame;
        EXPECT_FALSE(mixer().isPlaying("StoryGames") || mixer().isPlaying("fire_Flames")) << frame;
        open();
    }
}

TEST_F(RunningStory, ACloudAnswersOnlyAtRestAndItsSoundtrackEndsWithIt)
{
    skipStoryTo(child, 2);
    child.wait(600ms);
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 2);
    child.wait(500ms);
    EXPECT_TRUE(mixer().isPlaying("Camping_Game/2.mp3"));
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 3);
    EXPECT_FALSE(mixer().isPlaying("Camping_Game/2.mp3"));
}

struct StoryOnArm : RunningStory {
    StoryOnArm() : RunningStory({.device = {.processor = "ARM"}}) {}

    void visitTheBackground()
    {
        device().setActive(false);
        device().setActive(true);
        child.wait(100ms);
    }
};

TEST_F(StoryOnArm, ComingBackRestartsTheMusicUntilTheStoryIsLeft)
{
    skipStoryTo(child, 15);
    EXPECT_TRUE(mixer().isPlaying("fire_Flames"));
    visitTheBackground();
    EXPECT_TRUE(mixer().isPlaying("BgMusic2"));
    EXPECT_FALSE(device().keepsAwake());

    app.leave();
    visitTheBackground();
    EXPECT_FALSE(mixer().isPlaying("BgMusic2"));
    EXPECT_TRUE(device().keepsAwake());
}

/// Runs other tables over the camping story's clip.
struct OtherTable : AppFixture {
    ~OtherTable() override { host->removeAllStuff(); }

    void run(Story (*table)())
    {
        app.goToList();
        host.emplace(stage(), table);
        scope.onEvent(events::BackFromGames, [this] { ++endings; });
        AssetLoader::load(scope, "SWFandMusic/StoryGames/Camping_Game.clip", [this](const ClipPtr& clip) {
            scope.attach(clip, stage().handle());
            host->setHome(clip, "");
        });
        child.waitFor("the story", [] { return storyFrame() == 1; });
    }

    Scope scope;
    std::optional<StoryHost> host;
    int endings = 0;
};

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
        Story story{.music = "BgMusic1.mp3", .endsWithAdvertChance = false, .stepVictory = Story::StepVictory::Short};
        for (int frame = 1; frame < closingFrame; ++frame)
            story.frames[frame].step = step<WinsTwice>();
        return story;
    });
    child.wait(1s);
    EXPECT_EQ(storyFrame(), 1);
    EXPECT_FALSE(Child::see("nextBtn") || Child::see("prevBtn"));
    ASSERT_TRUE(Child::see("storyVictory"));
    EXPECT_EQ(Child::see("storyVictory")->sourcePath(), "victory.clip");
    child.waitFor("the next step", [] { return storyFrame() != 1; });
    EXPECT_EQ(storyFrame(), 2);
    EXPECT_FALSE(Child::see("storyVictory"));

    skipStoryTo(child, closingFrame);
    child.wait(30s);
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 1);
    EXPECT_EQ(endings, 1);
}

TEST_F(OtherTable, ADelayedCueOutlivesItsFrameAndPreviousWithoutAGameStartsOver)
{
    run([] {
        const StepMaker eagerCloud = step<CloudScene>(PlayCloudSceneHouseBuilder);
        return Story{.music = "BgMusic1.mp3",
                     .frames = {{2, {.step = eagerCloud, .nextAt = 0.8, .cue = cheerSound, .cueDelay = 500ms}}}};
    });
    skipStoryTo(child, 2);
    EXPECT_EQ(Child::see("nextBtn")->position(), (Point{0.8 * 1920, 1080}));
    child.tap("prevBtn");
    EXPECT_EQ(storyFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 0);
    child.wait(500ms);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);

    skipStoryTo(child, 2);
    child.wait(500ms);
    child.tap("Cloud");
    EXPECT_EQ(storyFrame(), 3);
}

} // namespace
} // namespace pipkinvale::stories
