/*
 * Runs the ambulance arrival as a story of one frame and follows the wheelchair from the van to
 * its parking place, after which the door lets the child in. Going in moves the story to frame 2,
 * beyond its table, and BackFromGames follows. The tests read progress from clip frames, positions
 * and sound counts.
 */
#include "GamesAS/stories/hospital/HospitalEntry.h"

#include "platform/audio/Mixer.h"
#include "shell/shared/StageEvents.h"
#include "tests/GamesAS/stories/BareStory.h"
#include "tests/players/HospitalPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

/// No story runs the step, so a host of its own walks its clip: the step, and then going in.
struct AtTheHospital : BareStory {
    AtTheHospital()
    {
        // Listening starts before the story runs, so an ending cannot slip by uncounted.
        scope.onEvent(events::BackFromGames, [this] { ++endings; });
        run(
            "HospitalEntry",
            [] {
                return Story{.frames = {{1, {.step = step<HospitalEntry>()}}}};
            },
            "van");
    }

    int endings = 0;
};

TEST_F(AtTheHospital, TheWheelchairGoesFromTheAmbulanceToTheDoorAndTheChildGoesIn)
{
    const ClipPtr van = Child::see("van");
    EXPECT_EQ(van->currentFrame(), 7);
    EXPECT_FALSE(Child::see("mon"));
    child.tap("door");
    EXPECT_EQ(storyFrame(), 1) << "the door waits for the wheelchair";

    enterHospital(child);
    EXPECT_EQ(storyFrame(), 2);
    EXPECT_EQ(mixer().timesPlayed("ambulance door close"), 1);
    EXPECT_EQ(mixer().timesPlayed("objectpicksound"), 1);
    EXPECT_EQ(mixer().timesPlayed("wheelchair drop impact"), 1);
    child.wait(20s);
    EXPECT_EQ(endings, 1);
}

TEST_F(AtTheHospital, AWheelchairLetGoAnywhereElseComesBackSilentlyAndCanBeTakenAgain)
{
    child.tap("van");
    EXPECT_EQ(Child::see("van")->currentFrame(), 6);
    // The hand is absent while the wheelchair is still to be moved; once that is parked, it
    // appears at the door.
    EXPECT_FALSE(Child::see("handMc"));
    const ClipPtr wheelchair = child.waitToReach("wheelchair");
    const Point home = wheelchair->position();

    child.drag(wheelchair, Point{960, 40});
    EXPECT_EQ(wheelchair->position(), home);
    // Let go off the screen's edge, beyond the scene.
    child.press(wheelchair);
    child.slideTo({-40, 1100});
    child.lift();
    EXPECT_EQ(wheelchair->position(), home);
    EXPECT_EQ(mixer().timesPlayed("wheelchair drop impact"), 0);
    // Picking up sounds at both failed attempts, while the drop sound is kept for the parking
    // place.
    EXPECT_EQ(mixer().timesPlayed("objectpicksound"), 2);

    child.drag(wheelchair, Child::see("parking"));
    EXPECT_FALSE(wheelchair->isShowing());
    EXPECT_TRUE(Child::see("mon"));
    EXPECT_EQ(Child::see("handMc")->position(), Child::see("door")->position());
}

} // namespace
} // namespace pipkinvale::stories
