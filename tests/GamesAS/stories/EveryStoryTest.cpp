#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/birthday/BirthDayParty_Game.h"
#include "GamesAS/stories/camping/Camping_Game.h"
#include "GamesAS/stories/carnival/Carnival_Games.h"
#include "GamesAS/stories/house/Housebuilder_Game.h"
#include "GamesAS/stories/icecream/IceCream_Games.h"
#include "GamesAS/stories/moon/Lunaroam_Game.h"
#include "GamesAS/stories/sportsday/SportsDay_Game.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"

#include <set>

namespace pipkinvale {
namespace {

using stories::Story;
using stories::StoryFrame;

/// A story as the test walks it: its catalogue button, the game's own frame table, and how the child finishes the
/// steps that offer no Next.
struct Outline {
    std::string button;
    Story (*table)();
    StoryGames withoutNext = {};
};

void PrintTo(const Outline& outline, std::ostream* out)
{
    *out << outline.button;
}

const Outline outlines[] = {
    {"BirthDayParty_Game", &stories::BirthDayParty_Game},
    {"Camping_Game", &stories::Camping_Game},
    {"Carnival_Games", &stories::Carnival_Games},
    {"SportsDay_Game", &stories::SportsDay_Game},
    {"IceCream_Games", &stories::IceCream_Games},
    {"Housebuilder_Game", &stories::Housebuilder_Game},
    {"Lunaroam_Game", &stories::Lunaroam_Game, {flagDesign({2, 0, 0, 0})}},
};

/// A set of the frames whose rows pass the test.
std::set<int> setOf(const Story& story, const std::function<bool(const StoryFrame&)>& test)
{
    const std::vector<int> frames = stories::framesWhere(story, test);
    return {frames.begin(), frames.end()};
}

/// What the table says of the frames, and the story clip of the frames labelled "game".
struct Frames {
    explicit Frames(const Outline& outline) : story(outline.table())
    {
        using enum StoryFrame::Buttons;
        steps = setOf(story, [](const StoryFrame& row) { return bool(row.step); });
        games = setOf(story, [](const StoryFrame& row) {
            return row.step && !dynamic_cast<stories::CloudScene*>(row.step().get());
        });
        withPrevious = setOf(story, [](const StoryFrame& row) { return row.step && row.buttons != NextOnly; });
        withoutNext = setOf(story, [](const StoryFrame& row) { return row.step && row.buttons == PreviousOnly; });
        banners = setOf(story, [](const StoryFrame& row) { return row.step && row.banner; });
        if (story.banner != Story::Banner::Never && !steps.empty())
            banners.insert(*steps.begin());
    }

    /// Where Previous leads from that frame: the nearest earlier game, or else the first frame.
    static int gameBefore(int frame)
    {
        int found = 1;
        for (const Label& label : Child::see("story")->labels())
            if (label.text == "game" && label.frame < frame)
                found = label.frame;
        return found;
    }

    const Story story;
    std::set<int> steps, withPrevious, withoutNext;
    /// The steps that are mini-games rather than thought clouds.
    std::set<int> games;
    /// The steps on which the top banner shows: those that ask for it, and the first, while the banner asked for
    /// at the start is up.
    std::set<int> banners;
};

struct EveryStory : ::testing::WithParamInterface<std::tuple<Outline, double>>, AppFixture {
    EveryStory() : AppFixture({.screen = {std::get<double>(GetParam()), 1080}}) { open(); }
    void open() { app.open("GV_storygames", outline.button); }

    /// A game may lay a piece of play on the story clip beside its picture, such as a house to colour, that takes
    /// the touches there.
    static bool answersTouches(const Clip& story, const NodePtr& touched)
    {
        for (NodePtr each = touched; each && each.get() != &story; each = each->parent())
            if (!each->listeners().active().empty())
                return true;
        return false;
    }

    /// Art that stuck out above or below would shrink the background, and leave the screen's edges bare.
    static void expectFilledScreen(Clip& story)
    {
        const NodePtr picture = story.childAt(0);
        const Rect box = picture->stageBounds();
        EXPECT_NEAR(box.centre().y, 540, 0.5);
        EXPECT_NEAR(box.height, 1.015 * 1080, 6);
        for (const double x : {1.0, Global::width() / 2, Global::width() - 1})
            for (const double y : {1.0, 540.0, 1079.0}) {
                const NodePtr touched = story.nodeAt({x, y});
                EXPECT_TRUE(touched && (touched->isInside(*picture) || answersTouches(story, touched)))
                    << "no tap lands at " << x << ", " << y;
            }
    }

    int lastFrame() const { return Child::see("story")->totalFrames(); }

    const Outline& outline = std::get<Outline>(GetParam());
    const Frames frames{outline};
};

TEST_P(EveryStory, NextAndPreviousLeadOnAndBackFromEveryStepThatOffersThem)
{
    const int last = lastFrame();
    for (int frame = 1; frame <= last; ++frame) {
        SCOPED_TRACE(frame);
        skipStoryTo(child, frame, outline.withoutNext);
        ASSERT_EQ(storyFrame(), frame);
        const bool isStep = frames.steps.contains(frame);
        EXPECT_EQ(Child::see("story")->frameLabel() == "game", frames.games.contains(frame))
            << "the clip labels a frame \"game\" where, and only where, the table has a mini-game";
        ASSERT_EQ(Child::see("nextBtn") != nullptr, isStep && !frames.withoutNext.contains(frame));
        ASSERT_EQ(Child::see("prevBtn") != nullptr, frames.withPrevious.contains(frame));
        if (Child::see("prevBtn")) {
            child.tap("prevBtn");
            EXPECT_EQ(storyFrame(), Frames::gameBefore(frame));
            skipStoryTo(child, frame, outline.withoutNext);
        }
        if (Child::see("nextBtn")) {
            child.tap("nextBtn");
            EXPECT_EQ(storyFrame(), frame + 1);
        }
    }
    EXPECT_TRUE(Child::see("story")->isOnLastFrame());
}

TEST_P(EveryStory, BackLeavesFromEveryFrameAndNothingFollows)
{
    const int last = lastFrame();
    for (int frame = 1; frame <= last; ++frame) {
        SCOPED_TRACE(frame);
        skipStoryTo(child, frame, outline.withoutNext);
        ASSERT_EQ(storyFrame(), frame);
        app.leave();
        child.wait(2s);
        for (const char* name : {"story", "storyVictory", "nextBtn", "prevBtn"})
            EXPECT_FALSE(Child::see(name)) << name;
        EXPECT_FALSE(mixer().isPlaying("StoryGames") || mixer().isPlaying("fire_Flames"));
        open();
    }
}

TEST_P(EveryStory, EveryFrameFillsTheScreenWithABackgroundThatTakesTaps)
{
    const ClipPtr story = Child::see("story");
    const int last = lastFrame();
    for (int frame = 1; frame <= last && !HasFailure(); ++frame) {
        SCOPED_TRACE(frame);
        skipStoryTo(child, frame, outline.withoutNext);
        child.waitUpTo(frame < last ? 7s : 3s, [&] {
            expectFilledScreen(*story);
            return storyFrame() != frame || HasFailure();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Outlines, EveryStory,
                         ::testing::Combine(::testing::ValuesIn(outlines), ::testing::Values(1440.0, 2520.0)));

TEST(StoriesWithAdverts, TheTopBannerShowsOnItsStepsOnlyAndCoversNoButton)
{
    for (const Outline& outline : outlines) {
        tests::ExampleSite site;
        TestApp app{{.screen = {1440, 1080}, .settingsFile = site.settingsFile()}};
        app.agreeToAdverts();
        app.open("GV_storygames", outline.button);
        const Frames frames{outline};
        if (!frames.banners.empty())
            app.child.waitToReach("topBanner");
        for (const int frame : frames.steps) {
            SCOPED_TRACE(outline.button + " " + std::to_string(frame));
            skipStoryTo(app.child, frame, outline.withoutNext);
            app.child.wait(3s);
            const ClipPtr banner = Child::see("topBanner");
            EXPECT_EQ(banner != nullptr, frames.banners.contains(frame));
            for (const char* name : {"homeButton", "savebtn", "resetbtn"})
                EXPECT_FALSE(banner && Child::see(name) && banner->hitTestObject(*Child::see(name))) << name;
        }
    }
}

} // namespace
} // namespace pipkinvale
