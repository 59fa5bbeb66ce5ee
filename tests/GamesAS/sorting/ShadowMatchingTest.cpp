/*
 * Checks the shadow game's run of subjects and the fit of its artwork. Two tests play a round with
 * matchPairsRound and then leave, once with the next subject on stage and once while it is still
 * being loaded, and look at mainAct and the bg3 music. The third steps through the art itself,
 * with no drags.
 */
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/players/SortingPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Shadows : AppFixture {
    void open() { app.open("Matching_games", "ShadowMatching"); }
};

TEST_F(Shadows, TheSubjectsFollowEachOtherAndTheMusicOutlivesThemButNotTheGame)
{
    open();
    matchPairsRound(child);
    child.waitFor("the next subject", [] { return Child::see("mainAct") != nullptr; });
    EXPECT_TRUE(mixer().isPlaying("bg3"));
    app.leave();
    EXPECT_FALSE(mixer().isPlaying("bg3"));
}

TEST_F(Shadows, LeavingWhileTheNextSubjectIsOnItsWayLeavesNothingBehind)
{
    open();
    // It ends when the confetti has gone, and the next subject's clip has only been asked for.
    matchPairsRound(child);
    app.leave();
    // Gives a clip that was asked for before leaving the time to arrive, so that its absence means
    // something.
    child.wait(3s);
    EXPECT_FALSE(Child::see("mainAct"));
    EXPECT_FALSE(mixer().isPlaying("bg3"));
}

TEST_F(Shadows, EveryShadowIsTheOutlineOfItsPicture)
{
    open();
    for (const ClipPtr& target : Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); })) {
        for (int kind = 1; kind <= target->totalFrames(); ++kind) {
            target->gotoAndStop(kind);
            const ClipPtr look = target->child("mc");
            // Frame 1 of mc has the shadow as its lowest child and frame 3 has the picture as
            // real, so the two are measured one after the other. Both are in stage units, and a
            // difference of up to 1 is allowed.
            look->gotoAndStop(1);
            const Rect shadow = look->childAt(0)->stageBounds();
            look->gotoAndStop(3);
            look->child("real")->gotoAndStop(1);
            const Rect real = look->child("real")->stageBounds();
            EXPECT_NEAR(shadow.x, real.x, 1) << target->name() << " " << kind;
            EXPECT_NEAR(shadow.y, real.y, 1) << target->name() << " " << kind;
            EXPECT_NEAR(shadow.width, real.width, 1) << target->name() << " " << kind;
            EXPECT_NEAR(shadow.height, real.height, 1) << target->name() << " " << kind;
        }
    }
}

} // namespace
} // namespace pipkinvale
