/*
 * Plays the moon story's rock counting and checks the carts, the star counter and the hints. The
 * fixture opens the step and lets the first set zoom in, so a test can touch rocks at once. One
 * test plays both sets through countRocks; the other follows a single rock through a miss and then
 * a hit.
 */
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

/// The moon story's first counting: three grey rocks, then two green ones.
struct RockCounting : moon::MoonStory {
    RockCounting()
    {
        openAt(counting, "mainMovieClip");
        // The first set zooms in.
        child.wait(300ms);
    }

    static ClipPtr firstRock(const std::string& set)
    {
        // The dots are a path of child names, such as "panel.set1.o1".
        return Child::see("mainMovieClip")->child("panel." + set + ".o1");
    }
};

TEST_F(RockCounting, EachSetComesWhenTheOneBeforeIsInItsCartAndEveryCartCounts)
{
    EXPECT_TRUE(Child::see("set1"));
    EXPECT_FALSE(Child::see("set2"));
    countRocks(child);

    const ClipPtr play = Child::see("mainMovieClip");
    // Carts and star start on frame 1 and move on by one for each rock: three rocks give 4, two
    // give 3, and all five give 6.
    EXPECT_EQ(play->child("o1target")->currentFrame(), 4);
    EXPECT_EQ(play->child("o2target")->currentFrame(), 3);
    EXPECT_EQ(play->child("CountStar")->currentFrame(), 6);
    // A full cart's last frame says to put out the glow that called for its rocks.
    EXPECT_FALSE(Child::see("glow1") || Child::see("glow2"));
    EXPECT_TRUE(Child::see("set1")) << "a finished set stays, empty";
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime2"), 5);
    child.waitFor("the next frame", [this] { return storyFrame() == counting + 1; });
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
}

TEST_F(RockCounting, ARockHeldShowsAtItsCartsSizeAndAMissGoesBackExactlyAsItWas)
{
    const ClipPtr play = Child::see("mainMovieClip"), rock = firstRock("set1");
    const ClipPtr set = rock->parent()->asClip(), wrongCart = play->child("o2target");
    const Point home = rock->position();
    // Parent and depth are noted before the press, since a held rock may be moved elsewhere in the
    // display tree.
    const int depth = set->indexOf(*rock);
    EXPECT_TRUE(Child::see("dragHand"));

    child.press(rock);
    child.slideTo(wrongCart->stageBounds().centre());
    EXPECT_EQ(rock->currentFrame(), 2);
    // It is held over the wrong cart but takes the size of its own.
    EXPECT_EQ(rock->scaleX(), play->child("o1target")->scaleX());
    child.lift();

    EXPECT_EQ(rock->parent(), set);
    EXPECT_EQ(set->indexOf(*rock), depth);
    EXPECT_EQ(rock->position(), home);
    EXPECT_EQ(rock->scaleX(), 1);
    EXPECT_EQ(rock->currentFrame(), 1);
    EXPECT_EQ(wrongCart->currentFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("Wrong"), 1);
    child.wait(3s);
    EXPECT_FALSE(Child::see("dragHand")) << "the hint is over after the first press, even a missed one";

    // The rock that missed must still be playable.
    child.drag(rock, play->child("o1target"));
    EXPECT_FALSE(rock->isShowing());
    EXPECT_EQ(play->child("o1target")->currentFrame(), 2);
}

} // namespace
} // namespace pipkinvale::stories
