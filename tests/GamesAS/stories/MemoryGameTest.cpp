/*
 * Plays the light-copying step of the moon story by touch. The fixture skips to that step's frame,
 * and the tests read the lamps, the star panel and the hand from the stage, while the mixer tells
 * how often a sound has played. The waits between taps decide whether a tap falls while the lights
 * are being shown or in the child's turn.
 */
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

/// At the rocket's panel of the moon story.
struct LightCopying : moon::MoonStory {
    LightCopying() { openAt(lights, "AllObject"); }

    static ClipPtr lamp(const std::string& name) { return Child::see("AllObject")->child(name); }
    static int stars() { return lamp("starPanel")->currentFrame(); }
};

TEST_F(LightCopying, EachRoundShowsItsThreeLightsAndCountsTheTapsThatCopyThem)
{
    copyLights(child);
    EXPECT_EQ(stars(), 4);
    // One chime for each right tap, so two rounds of three lights make 6.
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 6);
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 6);
    child.waitFor("the next frame", [this] { return storyFrame() == lights + 1; });
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
}

TEST_F(LightCopying, OnlyTheAwaitedLightAnswersAndTheHandShowsOnArrival)
{
    child.wait(1500ms);
    EXPECT_EQ(lamp("o1")->currentFrame(), 2);
    for (const char* early : {"o1", "o2"})
        child.tap(lamp(early));
    child.wait(2600ms);
    EXPECT_EQ(lamp("o1")->currentFrame(), 1) << "all go out for the child's turn";
    EXPECT_FALSE(Child::see("tapHand")) << "hidden on its first way";
    child.wait(600ms);
    EXPECT_EQ(Child::see("tapHand")->position(), lamp("o1")->position());

    child.tap(lamp("o2"));
    child.tap(lamp("o1"));
    child.tap(lamp("o1"));
    // The panel starts at frame 1 and only the tap on o1 that was awaited moves it on; o2 before
    // it and the second o1 leave both panel and chime count alone.
    EXPECT_EQ(stars(), 2);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 1);
    EXPECT_EQ(lamp("o2")->currentFrame(), 1);
    // Taken before the hand gets there, the last one leaves it hidden.
    child.tap(lamp("o2"));
    child.tap(lamp("o3"));
    EXPECT_EQ(stars(), 4);
    EXPECT_FALSE(Child::see("tapHand"));
    child.wait(2500ms);
    EXPECT_EQ(stars(), 1) << "the second round starts afresh";
    EXPECT_EQ(lamp("o1")->currentFrame(), 1);
    EXPECT_EQ(lamp("nxt1")->currentFrame(), 2);
}

} // namespace
} // namespace pipkinvale::stories
