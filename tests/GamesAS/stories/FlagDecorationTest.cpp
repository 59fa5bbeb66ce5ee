/*
 * Plays the flag-making step of the moon story by tapping named clips, then reads the design back
 * from the frames of the flag's child clips. FlagMaking covers choosing and leaving; CrewAtTheFlag
 * opens the same step at several widths and compares stage bounds. Both open the step in their
 * constructors, so a test body starts with the flag on show.
 */
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

struct FlagMaking : moon::MoonStory {
    FlagMaking() { openAt(flagMaking, "flag"); }

    // Gives the frames of obj1, obj2, obj3 and the o2 inside obj2, in that order; a plain flag
    // reads 1, 1, 1, 1.
    static std::array<int, 4> shown(const Clip& flag)
    {
        return {flag.child("obj1")->currentFrame(), flag.child("obj2")->currentFrame(),
                flag.child("obj3")->currentFrame(), flag.child("obj2.o2")->currentFrame()};
    }
};

TEST_F(FlagMaking, TheFlagPlantedIsTheOneTheChildMade)
{
    EXPECT_FALSE(Child::see("nextBtn"));
    EXPECT_EQ(Child::see("rightSign")->currentFrame(), 2) << "the tick waits for a first choice";
    designFlag(child, {3, 4, 4, 1});
    EXPECT_EQ(storyFrame(), flagMaking + 1) << "the flag planted";
    // The design's numbers are not frames: 3, 4, 4, 1 went in, and the flag shows 3, 4, 5, 2.
    EXPECT_EQ(shown(*Child::see("sc")->child("flag")), (std::array{3, 4, 5, 2}));
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 4);
}

TEST_F(FlagMaking, ANewColourTakesItsPatternAwayAndOffersItsOwnAndAVisitStartsPlain)
{
    const ClipPtr flag = Child::see("flag");
    child.tap("obj2");
    child.tap("obj2_2");
    child.tap("obj4");
    child.tap("obj2_2_obj4_3");
    EXPECT_EQ(shown(*flag), (std::array{1, 2, 1, 3}));
    child.tap("obj2");
    child.tap("obj2_5");
    EXPECT_EQ(shown(*flag), (std::array{1, 5, 1, 1}));
    child.tap("obj4");
    // A pattern's name carries its colour, so the offer for obj2_5 has to replace the one made for
    // obj2_2.
    child.waitToReach("obj2_5_obj4_2");
    EXPECT_FALSE(Child::see("obj2_2_obj4_3"));

    child.tap("prevBtn");
    EXPECT_EQ(storyFrame(), secondCounting);
    skipStoryTo(child, flagMaking);
    EXPECT_EQ(shown(*Child::see("flag")), (std::array{1, 1, 1, 1})) << "each visit starts from the plain flag";
}

/// The flag fills the middle of the screen, whatever its shape.
struct CrewAtTheFlag : moon::MoonStory, ::testing::WithParamInterface<double> {
    CrewAtTheFlag() : MoonStory({.screen = {GetParam(), 1080}}) { openAt(flagMaking, "flag"); }
};

TEST_P(CrewAtTheFlag, TheCrewWaitOnTheScreenBelowTheClothAndClearOfTheTick)
{
    const Rect crew = Child::see("crew")->stageBounds();
    EXPECT_FALSE(crew.intersects(Child::see("flag")->child("obj1")->stageBounds()));
    EXPECT_FALSE(crew.intersects(Child::see("rightSign")->stageBounds()));
    // The overlap equals the crew's own bounds just when the crew lies wholly on the screen.
    EXPECT_EQ(Global::screen().intersected(crew), crew);
}

INSTANTIATE_TEST_SUITE_P(Screens, CrewAtTheFlag, ::testing::Values(1440.0, 1920.0, 2520.0));

} // namespace
} // namespace pipkinvale::stories
