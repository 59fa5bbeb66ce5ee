#include "platform/audio/Mixer.h"
#include "tests/players/CampingPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

constexpr Point sky{960, 60};

struct Camping : AppFixture {
    void openFrame(int frame)
    {
        app.open("GV_storygames", "Camping_Game");
        skipStoryTo(child, frame);
    }
};

TEST_F(Camping, TheTentWaitsAtEachStopAndTakesNoTapBetweenThem)
{
    openFrame(4);
    const ClipPtr tent = Child::see("mainMovieClip");
    for (int stop : {1, 22, 37, 52}) {
        child.wait(2s);
        ASSERT_EQ(tent->currentFrame(), stop);
        const Point nail = *Child::reach(tent->child("nail"));
        child.tapAt(nail);
        child.tapAt(nail);
    }
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    EXPECT_EQ(tent->currentFrame(), tent->totalFrames() - 1);
    EXPECT_EQ(mixer().timesPlayed("SfxHit5"), 4);

    child.tap("nextBtn");
    child.wait(3s);
    EXPECT_EQ(storyFrame(), 5);
}

TEST_F(Camping, AMissedLogGoesHomeAndBringsTheHintBackUntilOneIsPlaced)
{
    openFrame(8);
    const ClipPtr log = Child::see("o1"), pit = Child::see("targetFire");
    const Point home = log->position();
    child.drag(log, sky);
    EXPECT_EQ(log->position(), home);
    EXPECT_TRUE(Child::see("dragHand"));

    child.drag(Child::see("o2"), pit);
    EXPECT_EQ(pit->currentFrame(), 2);
    child.press(log);
    child.slideTo(Child::see("prevBtn")->stageBounds().centre());
    EXPECT_EQ(log->position(), home) << "sliding onto a button lets go";
    child.lift();
    EXPECT_FALSE(Child::see("dragHand"));
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 2);
    EXPECT_EQ(storyFrame(), 8);
}

TEST_F(Camping, AMarshmallowRoastsOnlyOverTheFireAndAlwaysFindsItsPlaceAgain)
{
    openFrame(13);
    const ClipPtr stick = Child::see("ma1");
    const Point home = stick->position(), fire = Child::see("fireObj")->stageBounds().centre();
    child.press(stick->child("marsh"));
    child.slideTo(fire);
    child.wait(500ms);
    child.slideTo(sky);
    const int progress = stick->currentFrame();
    EXPECT_GT(progress, 12);
    child.wait(1s);
    child.lift();
    // Another one's press frees it while it is still gliding.
    child.tap(Child::see("ma4"));
    child.tap(stick);
    child.wait(1s);
    EXPECT_EQ(stick->currentFrame(), progress);
    EXPECT_EQ(stick->position(), home);

    child.press(stick->child("marsh"));
    child.slideTo(fire);
    child.wait(3s);
    EXPECT_EQ(stick->position(), home) << "it goes home from under the finger";
    child.lift();
    child.drag(stick, fire);
    EXPECT_EQ(stick->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Sfx4"), 1);
    EXPECT_FALSE(Child::see("tapHand"));
}

TEST_F(Camping, OneMonsterMayEatItAllAndMissedFoodStaysInReach)
{
    openFrame(15);
    const ClipPtr eater = Child::see("Monster2");
    for (const ClipPtr& food : Child::see("mainAct")->clips("Food")) {
        child.drag(food, sky);
        EXPECT_EQ(eater->currentFrame(), 1);
        child.drag(food, eater->child("hitObject"));
        EXPECT_EQ(eater->frameLabel(), "eatingAnim");
        EXPECT_EQ(Child::see("Monster1")->currentFrame(), 1);
    }
    child.wait(3s);
    EXPECT_EQ(storyFrame(), 16);
}

TEST_F(Camping, DinosaursSleepOnlyInClosedBagsAndInEitherOrder)
{
    openFrame(19);
    const ClipPtr first = Child::see("dino1")->child("dino"), second = Child::see("dino2")->child("dino");
    child.tap(second);
    EXPECT_EQ(second->currentFrame(), 1);

    zipUp(child, "dino1");
    zipUp(child, "dino2");
    child.tap(second);
    child.tap(second);
    EXPECT_TRUE(first->hitTestBox(Child::see("tapHand")->toStage({})));
    child.wait(10s);
    EXPECT_TRUE(mixer().isPlaying("SnoringLow1"));
    EXPECT_FALSE(Child::see("Confity"));

    child.tap(first);
    child.waitFor("the next scene", [] { return storyFrame() == 20; });
    EXPECT_EQ(mixer().timesPlayed("ExtraSounds/SfxWindChime1"), 2);
    EXPECT_FALSE(mixer().isPlaying("SnoringLow1"));
}

} // namespace
} // namespace pipkinvale
