/*
 * Checks the drawn characters at three levels: the portrait for one stance, the acts that turn
 * time into stances, and the clips made from those acts. Time runs from 0 up to 1 over an act or
 * loop, and frames count from 1. Anatomy tells where hands, eyes and mouth are, so the tests can
 * look for colours there or follow a hand from frame to frame. Later tests cover taking turns in a
 * loop and changing pose only on a beat.
 */
#include "studio/kit/cast/Cast.h"

#include "platform/display/Clip.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace studio::cast {
namespace {

// Far from a plain standing pose, so a part drawn without regard to the stance would miss the
// place that anatomy gives for it.
constexpr Stance contorted{
    .leftArm = 140, .rightArm = -30, .turn = 1, .lean = 12, .squash = 0.1, .step = 40, .hop = 70};

Color colorAt(const Art& art, Point point)
{
    // Later figures lie on top, so the last fill that covers the point wins; clear means that none
    // does. Strokes are not looked at, and a covering fill that is not a plain colour makes
    // std::get throw.
    Color found = palette::clear;
    for (const Figure& figure : art.figures())
        if (figure.fill && figure.covers(point))
            found = std::get<Color>(*figure.fill);
    return found;
}

TEST(Cast, EveryMemberStandsOnItsOriginAtTheCommonHeight)
{
    for (int i = 0; i < memberCount; ++i) {
        const Rect box = portrait(nth(i)).bounds();
        EXPECT_NEAR(box.bottom(), 0, 1) << i;
        EXPECT_NEAR(box.height, height, 10) << i;
    }
}

TEST(Cast, AnatomyAndCostumeFollowTheStance)
{
    const Color gold = Color::rgb(0x123456);
    Stance stance = contorted;
    stance.mouth = Mouth::Open;
    for (int i = 0; i < memberCount; ++i) {
        const Anatomy where = anatomy(nth(i), stance);
        // The small disc marks the hand: its colour must turn up exactly where anatomy puts the
        // left hand.
        const Art art = portrait(nth(i), stance, {.leftHand = fill(circle({}, 3), gold)});
        EXPECT_EQ(colorAt(art, where.leftHand), gold) << i;
        EXPECT_EQ(colorAt(art, where.mouth), colorAt(mouthOf(nth(i)), {})) << i;
        // Three quarters of the radius below the centre, where the white of the eye must show.
        for (Point eye : where.eyes)
            EXPECT_EQ(colorAt(art, eye + Point{0, where.eyeRadius * 0.75}), palette::white) << i;
    }
}

TEST(Cast, EachFrameOfAnActShowsThePortraitOfItsStance)
{
    // Without the shadow, the clip's figures can be counted against those of the bare portrait.
    const Clip clip = act(Berry, Act::Hungry, {.shadow = false});
    for (int frame = 1; frame <= clip.frames(); frame += 5) {
        const Art shown = clip.still(frame);
        // Frame 1 is time 0 and the last frame falls one step short of 1.
        const Art wanted = portrait(Berry, actingOf(Act::Hungry)((frame - 1.0) / clip.frames()));
        EXPECT_EQ(shown.figures().size(), wanted.figures().size()) << frame;
        EXPECT_LT(distance(shown.bounds().topLeft(), wanted.bounds().topLeft()), 1) << frame;
    }
}

TEST(Cast, LoopingActsEndWhereTheyBegin)
{
    // Relies on the order of the enum: the acts before PopUp are the ones that loop. A looping act
    // placed after it would not be tested.
    for (int i = 0; i < int(Act::PopUp); ++i) {
        const Anatomy first = anatomy(Plum, actingOf(Act(i))(0));
        const Anatomy last = anatomy(Plum, actingOf(Act(i))(0.99999));
        for (Point Anatomy::*spot : {&Anatomy::leftHand, &Anatomy::rightHand, &Anatomy::mouth})
            EXPECT_LT(distance(first.*spot, last.*spot), 1) << i;
    }
}

TEST(Cast, AnActOnAFasterTimelineLastsAsLongAndHoldsEachOfItsPoses)
{
    // From 24 frames a second to 60 is 5 / 2.
    const Clip own = act(Pickle, Act::Jump), fast = actAt(60, Pickle, Act::Jump);
    ASSERT_EQ(fast.frames(), own.frames() * 5 / 2);
    int changes = 0;
    for (int frame = 1; frame <= fast.frames(); ++frame) {
        // Whole-number division holds each pose. With 16 own frames and 40 fast ones, frames 1 to
        // 3 show pose 1, and frame 4 gives 3 * 16 / 40 = 1, plus 1, pose 2.
        EXPECT_EQ(fast.bounds(frame), own.bounds((frame - 1) * own.frames() / fast.frames() + 1)) << frame;
        // The test for frame > 1 comes first, so that frame 0 is never asked for.
        changes += frame > 1 && fast.bounds(frame) != fast.bounds(frame - 1);
    }
    EXPECT_GT(changes, own.frames() / 2);
    EXPECT_THROW(perform(Pickle, 10, 11, actingOf(Act::Jump)), std::invalid_argument);
}

TEST(Cast, InItsTurnAMemberActsAndBetweenTurnsStandsAtEaseBlinking)
{
    constexpr Turn turn{.index = 1, .of = 4, .loop = 192};
    const Acting acting = inTurn(Act::Wave, turn);
    // Wraps, so that the step from frame 191 to 192 compares the loop's end with its beginning.
    const auto at = [&](int frame) { return acting(double(frame % turn.loop) / turn.loop); };
    // The turn is frames 48 to 95: one cycle of the act, at its own speed.
    EXPECT_NEAR(at(48 + 20).leftArm, actingOf(Act::Wave)(20.0 / 48).leftArm, 1e-6);
    int blinks = 0;
    for (int frame = 0; frame < turn.loop; ++frame) {
        const Stance stance = at(frame);
        if (frame < 48 || frame >= 96) {
            EXPECT_EQ(stance.lean, 0) << frame;
            EXPECT_EQ(stance.squash, 0) << frame;
            EXPECT_EQ(stance.leftArm, Stance{}.leftArm) << frame;
            // Counts frames with closed eyes, not blinks: at least one, but fewer than 12 of the
            // 144 outside the turn.
            blinks += stance.eyes == Eyes::Closed;
        }
        // It eases into the act and out of it, and round the loop: a hand that went straight up would move 150.
        const Anatomy here = anatomy(Plum, stance), next = anatomy(Plum, at(frame + 1));
        EXPECT_LT(distance(here.leftHand, next.leftHand), 50) << frame;
        EXPECT_LT(distance(here.headTop, next.headTop), 50) << frame;
    }
    EXPECT_GT(blinks, 0);
    EXPECT_LT(blinks, 12);
}

TEST(Cast, BetweenTurnsAMemberStandsAtEaseInItsOwnStance)
{
    struct Case {
        Stance rest;
        bool blinks;
    };
    const Case cases[] = {
        {{.rightArm = -70, .armsInFront = true, .gaze = {0.8, -0.9}, .turn = 0.5}, true}, // looking up at a thought
        {{.mouth = Mouth::Frown, .eyes = Eyes::Sad, .turn = -0.4}, false},
    };
    constexpr Turn turn{.index = 0, .of = 2, .loop = 96};
    for (const auto& [rest, blinks] : cases) {
        // Keeps its own copy of the resting stance. Only the squash changes, so any squash found
        // after the turn is the act leaking out.
        const Acting breathing = [rest](double t) {
            Stance stance = rest;
            stance.squash = 0.03 * std::sin(2 * pi * t);
            return stance;
        };
        // Two members share 96 frames, so this one acts in frames 0 to 47 and rests from 48 on.
        const Acting acting = inTurn(breathing, 48, turn, rest);
        int closed = 0;
        double breath = 0;
        for (int frame = 0; frame < turn.loop; ++frame) {
            const Stance stance = acting(double(frame) / turn.loop);
            if (frame < 48) {
                breath = std::max(breath, stance.squash);
                continue;
            }
            EXPECT_EQ(stance.squash, 0) << frame;
            EXPECT_EQ(stance.rightArm, rest.rightArm) << frame;
            EXPECT_EQ(stance.mouth, rest.mouth) << frame;
            // At rest the eyes may wander sideways within their range but not up or down.
            EXPECT_LE(std::abs(stance.gaze.x), 1) << frame;
            EXPECT_EQ(stance.gaze.y, rest.gaze.y) << frame;
            closed += stance.eyes == Eyes::Closed;
            EXPECT_TRUE(stance.eyes == rest.eyes || stance.eyes == Eyes::Closed) << frame;
        }
        EXPECT_GT(breath, 0.02);
        // The first member blinks while resting, the sad one must not.
        EXPECT_EQ(closed > 0, blinks);
    }
}

TEST(Cast, OnABeatAMemberChangesPoseOnEveryBeatAndOnNoOtherFrame)
{
    struct Case {
        Beat beat;
        Clip clip;
        int frames;
        /// Beats on which the pose changes, at least: a member at ease between turns stands still for a while.
        int changes;
    };
    const Case cases[] = {
        {{}, actAt(Beat{}, Pickle, Act::Walk), 39, 13}, // 16 frames at 24 are 40 at 60, or 13 beats of 3
        {{24, 2}, actAt(Beat{24, 2}, Rosie, Act::Cheer), 36, 18},
        {{}, actInTurn(Beat{}, Plum, Act::Wave, {.index = 1, .of = 4, .loop = 192}), 480, 45},
    };
    for (const auto& [beat, clip, frames, least] : cases) {
        ASSERT_EQ(clip.frames(), frames);
        const platform::ClipPtr played = platform::Clip::make(clip.bake());
        int changes = 0;
        // Starts with the move from frame 1 to 2 and ends with the one back to 1, so the change
        // across the loop's end is counted too.
        for (int step = 1; step <= frames; ++step) {
            const int frame = step % frames + 1;
            const std::uint64_t before = played->revision();
            played->gotoAndStop(frame);
            // An unchanged revision means that going to this frame altered nothing on show.
            if (played->revision() == before)
                continue;
            ++changes;
            // With beats of 3 frames, changes may fall on frames 1, 4, 7 and so on.
            EXPECT_EQ((frame - 1) % beat.frames, 0) << frames << " frames, on frame " << frame;
        }
        EXPECT_GE(changes, least) << frames;
    }
    EXPECT_THROW(actInTurn(Beat{}, Plum, Act::Wave, {.loop = 100}), std::invalid_argument);
}

TEST(Cast, PoppingUpAndRetreatingLeadBetweenHidingAndRest)
{
    const Clip rising = act(Rosie, Act::PopUp);
    const Clip leaving = act(Rosie, Act::Retreat);
    // Heights count downwards from the origin, so a top edge below 0 means that the whole member
    // is hidden.
    EXPECT_GT(rising.bounds(1).y, 0);
    EXPECT_NEAR(rising.bounds(rising.frames()).y, leaving.bounds(1).y, 1);
    EXPECT_GT(leaving.bounds(leaving.frames()).y, 0);
}

} // namespace
} // namespace studio::cast
