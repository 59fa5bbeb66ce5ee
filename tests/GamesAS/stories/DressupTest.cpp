/*
 * Dresses the two monsters by dragging clothes onto them and checks what is worn, what is refused
 * and which sounds play. The fixture opens the step, and part finds pieces and monsters alike by
 * their path below the dressup clip. One test dresses both through dressMonsters; the other drags
 * single caps to try the refusals.
 */
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

/// Plum and Mango dress for the moon.
struct Dressing : moon::MoonStory {
    Dressing() { openAt(dressing, "dressup"); }

    static ClipPtr part(const std::string& path) { return Child::see("dressup")->child(path); }
};

TEST_F(Dressing, BothMonstersWearOneOfEachKindAndThenTheConfettiPlays)
{
    // Worn pieces start hidden, so seeing them later proves that the dressing did it.
    EXPECT_FALSE(part("monster1.cap")->isVisible());
    dressMonsters(child);
    for (const char* worn : {"cap", "jacket", "shoes", "gloves"})
        for (const char* monster : {"monster1.", "monster2."})
            EXPECT_TRUE(part(monster + std::string(worn))->isShowing()) << monster << worn;
    // Two monsters with four kinds each make eight.
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 8);
    // Every lift sounds, of a piece worn or of one that a monster refused.
    EXPECT_EQ(mixer().timesPlayed("SfxComputerError14"), 8 + mixer().timesPlayed("Sfx wrong"));
    child.waitFor("the next frame", [this] { return storyFrame() == dressing + 1; });
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
}

TEST_F(Dressing, ASecondCapIsRefusedByTheMonsterThatHasOneAndTakenByTheOther)
{
    child.drag(part("drag_cap1"), part("monster1"));
    const ClipPtr second = part("drag_cap2");
    // Noted before the first drag, as both failed drops must end here.
    const Point home = second->position();
    child.drag(second, part("monster1"));
    EXPECT_EQ(second->position(), home);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 1);

    child.drag(second, Point{960, 60});
    EXPECT_EQ(second->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Sfx wrong"), 1) << "a drop on neither monster is silent";

    // After two failed drops the cap can still be worn, as each monster has its own place for one.
    child.drag(second, part("monster2"));
    EXPECT_FALSE(second->isShowing());
    EXPECT_TRUE(part("monster2.cap")->isShowing());
    EXPECT_FALSE(Child::see("dragHand"));
}

} // namespace
} // namespace pipkinvale::stories
