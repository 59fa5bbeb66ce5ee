/*
 * Plays the camping story's mini-games with simulated touches and judges them by clip frames,
 * positions and sounds. Each test goes through openAt, which starts the app's story and skips to
 * the wanted step. The frame it returns is the base for checking whether the story stayed or moved
 * on by one. Sound counts run over the whole test, so a gesture added early changes the numbers
 * expected later.
 */
#include "GamesAS/stories/camping/Camping_Game.h"
#include "GamesAS/stories/camping/FeedTheMonster.h"
#include "GamesAS/stories/camping/TentMaking.h"
#include "GamesAS/stories/camping/WoodFire.h"
#include "GamesAS/stories/camping/burnMarshMello.h"
#include "GamesAS/stories/camping/dinoSleep.h"
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/CampingPlayer.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

// A drop here, near the top of the stage, is meant to hit no target.
constexpr Point sky{960, 60};

struct Camping : AppFixture {
    /// Opens the story at the step of that class, on the frame that the story's own table gives it.
    template <class Step>
    int openAt()
    {
        // A step may stand on several frames, and the first is taken. A step that the table lacks
        // makes at() throw, which fails the test.
        const int frame = stories::framesOf<Step>(stories::Camping_Game()).at(0);
        app.open("GV_storygames", "Camping_Game");
        skipStoryTo(child, frame);
        return frame;
    }
};

/// The frames of the tent's stops, as its clip labels them.
std::vector<int> stopsOf(const Clip& tent)
{
    std::vector<int> stops;
    // The order of the labels is kept, because the test waits at the stops one after another.
    for (const Label& label : tent.labels())
        if (label.text == "stop")
            stops.push_back(label.frame);
    return stops;
}

TEST_F(Camping, TheTentWaitsAtEachStopAndTakesNoTapBetweenThem)
{
    const int frame = openAt<stories::TentMaking>();
    const ClipPtr tent = Child::see("mainMovieClip");
    const std::vector<int> stops = stopsOf(*tent);
    // This must end the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), 1);
    for (int stop : stops) {
        child.wait(2s);
        ASSERT_EQ(tent->currentFrame(), stop);
        // The nail is looked up again at each stop, but both taps use the one point, wherever the
        // nail moves after the first.
        const Point nail = *Child::reach(tent->child("nail"));
        child.tapAt(nail);
        child.tapAt(nail);
    }
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    EXPECT_EQ(tent->currentFrame(), tent->totalFrames() - 1);
    // Two taps were made at each stop and one may sound: three stops give 3 hits, not 6.
    EXPECT_EQ(mixer().timesPlayed("SfxHit5"), int(stops.size()));

    child.tap("nextBtn");
    child.wait(3s);
    EXPECT_EQ(storyFrame(), frame + 1);
}

TEST_F(Camping, AMissedLogGoesHomeAndBringsTheHintBackUntilOneIsPlaced)
{
    const int frame = openAt<stories::WoodFire>();
    const ClipPtr log = Child::see("o1"), pit = Child::see("targetFire");
    const Point home = log->position();
    child.drag(log, sky);
    EXPECT_EQ(log->position(), home);
    EXPECT_TRUE(Child::see("dragHand"));

    // One placed log moves the pit from frame 1 to 2.
    child.drag(Child::see("o2"), pit);
    EXPECT_EQ(pit->currentFrame(), 2);
    child.press(log);
    // The finger is still down here, so the log must go home before any lift.
    child.slideTo(Child::see("prevBtn")->stageBounds().centre());
    EXPECT_EQ(log->position(), home) << "sliding onto a button lets go";
    child.lift();
    EXPECT_FALSE(Child::see("dragHand"));
    // The drop on the sky and the slide onto the button count as misses; the placed log adds none.
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 2);
    // Lifting the finger over Previous must not turn the page.
    EXPECT_EQ(storyFrame(), frame);
}

TEST_F(Camping, AMarshmallowRoastsOnlyOverTheFireAndAlwaysFindsItsPlaceAgain)
{
    openAt<stories::burnMarshMello>();
    const ClipPtr stick = Child::see("ma1");
    const Point home = stick->position(), fire = Child::see("fireObj")->stageBounds().centre();
    child.press(stick->child("marsh"));
    child.slideTo(fire);
    child.wait(500ms);
    child.slideTo(sky);
    const int progress = stick->currentFrame();
    EXPECT_GT(progress, 12);
    // A second away from the fire must not roast it further: the frame is compared with this
    // progress below.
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
    // Long enough to finish the roast, with the finger held down throughout.
    child.wait(3s);
    EXPECT_EQ(stick->position(), home) << "it goes home from under the finger";
    child.lift();
    // A finished marshmallow no longer follows a drag, and Sfx4 stays at one.
    child.drag(stick, fire);
    EXPECT_EQ(stick->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Sfx4"), 1);
    EXPECT_FALSE(Child::see("tapHand"));
}

TEST_F(Camping, OneMonsterMayEatItAllAndMissedFoodStaysInReach)
{
    const int frame = openAt<stories::FeedTheMonster>();
    const ClipPtr eater = Child::see("Monster2");
    for (const ClipPtr& food : Child::see("mainAct")->clips("Food")) {
        child.drag(food, sky);
        // Frame 1 also shows that the monster has finished the food of the round before.
        EXPECT_EQ(eater->currentFrame(), 1);
        // The same piece is dragged again straight after its miss, so this works only if it can
        // still be picked up.
        child.drag(food, eater->child("hitObject"));
        EXPECT_EQ(eater->frameLabel(), "eatingAnim");
        EXPECT_EQ(Child::see("Monster1")->currentFrame(), 1);
    }
    child.wait(3s);
    EXPECT_EQ(storyFrame(), frame + 1);
}

TEST_F(Camping, DinosaursSleepOnlyInClosedBagsAndInEitherOrder)
{
    const int frame = openAt<stories::dinoSleep>();
    const ClipPtr first = Child::see("dino1")->child("dino"), second = Child::see("dino2")->child("dino");
    // The bag is still open, so the tap must change nothing.
    child.tap(second);
    EXPECT_EQ(second->currentFrame(), 1);

    zipUp(child, "dino1");
    zipUp(child, "dino2");
    child.tap(second);
    child.tap(second);
    // The hand's own origin, turned into a stage point, must lie on the dinosaur that is still
    // awake.
    EXPECT_TRUE(first->hitTestBox(Child::see("tapHand")->toStage({})));
    child.wait(10s);
    EXPECT_TRUE(mixer().isPlaying("SnoringLow1"));
    EXPECT_FALSE(Child::see("Confity"));

    child.tap(first);
    child.waitFor("the next scene", [frame] { return storyFrame() == frame + 1; });
    // Three taps fell on dinosaurs in closed bags, two of them on the same one, yet the chime
    // count is two.
    EXPECT_EQ(mixer().timesPlayed("ExtraSounds/SfxWindChime1"), 2);
    EXPECT_FALSE(mixer().isPlaying("SnoringLow1"));
}

} // namespace
} // namespace pipkinvale
