/*
 * The game is opened through the app and looked at as a child would see it: first the halves on
 * the tray against the pictures, then the music across a change of subject and after the back key.
 */
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "tests/players/SortingPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Halves : AppFixture {
    void open() { app.open("Matching_games", "HalfMatch"); }
};

std::vector<ClipPtr> targets()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
}

TEST_F(Halves, EveryHalfOnTheTrayIsTheOneThatItsPictureMisses)
{
    open();
    child.waitFor("the tray", [] { return Child::see("panel") != nullptr; });
    int paired = 0;
    for (const ClipPtr& option : Child::see("panel")->clips("o"))
        for (const ClipPtr& target : targets())
            if (target->currentFrame() == option->currentFrame()) {
                // Equal frames of the outer clips mean the same picture; the frame of the inner
                // "mc" tells which half is shown, so the two must differ.
                EXPECT_NE(option->child("mc")->currentFrame(), target->child("mc")->currentFrame());
                ++paired;
            }
    // Without this count the test would pass even if nothing matched.
    EXPECT_EQ(paired, 3);
}

TEST_F(Halves, TheMusicPlaysOnFromSubjectToSubjectAndEndsWithTheGameAlsoByTheBackKey)
{
    open();
    matchPairsRound(child);
    child.waitFor("the next subject", [] { return Child::see("mainAct") != nullptr; });
    EXPECT_TRUE(mixer().isPlaying("Matching Games/Music/bg1"));
    device().pressBackKey();
    child.wait(1s);
    EXPECT_FALSE(app.isInContent());
    EXPECT_FALSE(mixer().isPlaying("Matching Games/Music/bg1"));
}

} // namespace
} // namespace pipkinvale
