#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"

#include <set>

namespace pipkinvale {
namespace {

/// The frames of a story. Any other is a scene.
struct Outline {
    std::string button;
    int lastFrame;
    std::set<int> clouds;
    std::set<int> games;
    /// The steps on which the top banner shows.
    std::set<int> banners;
    /// The first frame with Previous. By default the third step.
    int firstPrevious = 0;
    /// The steps that offer no Next, and how the child finishes them.
    StoryGames withoutNext = {};

    std::set<int> steps() const
    {
        std::set<int> all = clouds;
        all.insert(games.begin(), games.end());
        return all;
    }
};

void PrintTo(const Outline& outline, std::ostream* out)
{
    *out << outline.button;
}

const Outline outlines[] = {
    {"BirthDayParty_Game", 18, {2, 7, 11, 15}, {4, 9, 13, 17}, {2, 4, 7, 11, 13, 17}},
    {"Camping_Game", 21, {2, 6, 11, 14, 17}, {4, 8, 13, 15, 19}, {2, 4, 6, 8, 11, 13, 19}},
    {"Carnival_Games", 17, {2, 6, 10, 14}, {4, 8, 12, 16}, {2, 6, 8, 14, 16}},
    {"SportsDay_Game", 17, {2, 5, 10, 14}, {4, 8, 12, 16}, {2, 4, 5, 8, 10, 12, 14, 16}},
    {"IceCream_Games", 11, {1, 2, 5, 8}, {4, 7, 10}, {}, 5},
    {"Housebuilder_Game", 19, {2, 12, 16}, {4, 5, 8, 11, 14, 18}, {}},
    {"Lunaroam_Game",
     25,
     {2, 6, 10, 14, 18, 22},
     {4, 8, 12, 16, 20, 24},
     {2, 4, 6, 12, 16, 24},
     0,
     {{24,
       [](Child& child, const ClipPtr&) {
           designFlag(child, {2, 0, 0, 0});
       }}}},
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

    const Outline& outline = std::get<Outline>(GetParam());
};

TEST_P(EveryStory, NextAndPreviousLeadOnAndBackFromEveryStepThatOffersThem)
{
    const std::set<int> steps = outline.steps();
    const int firstPrevious = outline.firstPrevious ? outline.firstPrevious : *std::next(steps.begin(), 2);
    for (int frame = 1; frame <= outline.lastFrame; ++frame) {
        SCOPED_TRACE(frame);
        skipStoryTo(child, frame, outline.withoutNext);
        ASSERT_EQ(storyFrame(), frame);
        EXPECT_EQ(Child::see("story")->frameLabel() == "game", outline.games.contains(frame));
        ASSERT_EQ(Child::see("nextBtn") != nullptr, steps.contains(frame) && !outline.withoutNext.contains(frame));
        ASSERT_EQ(Child::see("prevBtn") != nullptr, steps.contains(frame) && frame >= firstPrevious);
        if (Child::see("prevBtn")) {
            child.tap("prevBtn");
            EXPECT_EQ(storyFrame(), *std::prev(outline.games.lower_bound(frame)));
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
    for (int frame = 1; frame <= outline.lastFrame; ++frame) {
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
    for (int frame = 1; frame <= outline.lastFrame && !HasFailure(); ++frame) {
        SCOPED_TRACE(frame);
        skipStoryTo(child, frame, outline.withoutNext);
        child.waitUpTo(frame < outline.lastFrame ? 7s : 3s, [&] {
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
        if (!outline.banners.empty())
            app.child.waitToReach("topBanner");
        for (const int frame : outline.steps()) {
            SCOPED_TRACE(outline.button + " " + std::to_string(frame));
            skipStoryTo(app.child, frame, outline.withoutNext);
            app.child.wait(3s);
            const ClipPtr banner = Child::see("topBanner");
            EXPECT_EQ(banner != nullptr, outline.banners.contains(frame));
            for (const char* name : {"homeButton", "savebtn", "resetbtn"})
                EXPECT_FALSE(banner && Child::see(name) && banner->hitTestObject(*Child::see(name))) << name;
        }
    }
}

} // namespace
} // namespace pipkinvale
