/*
 * Checks how a clip is put together from children, keyframes and moves, and that the baked clip
 * plays as the kit predicts. Several tests bake a clip, step the platform's player through its
 * frames and compare positions, bounds or revisions with the kit's own measurements. Others sample
 * a move directly, with time from 0 to 1 over the loop. The last test checks that frames outside a
 * clip are refused with a helpful message.
 */
#include "studio/kit/clip/Clip.h"

#include "platform/display/Clip.h"

#include <gmock/gmock.h>
#include <set>

namespace studio {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Art tile()
{
    return fill(box({-10, -10, 20, 20}), palette::red);
}

TEST(StudioClip, KeyframesAndMovesAddUpAndHoldAtTheirEnds)
{
    // Place, keyframes and move are added together. Frame 7 is halfway between the keys: 100 + 20
    // = 120, with the move waiting at its starting 10. Frame 16 is halfway through the move: 10 +
    // 25 = 35, with x held at 140.
    Clip clip(30);
    clip.add("tile", tile())
        .at(100, 0)
        .key(5, {})
        .key(9, {.x = 40}, Ease::Linear)
        .move(11, 21, moves::slide({0, 10}, {0, 60}, Ease::Linear));
    const platform::ClipPtr played = platform::Clip::make(clip.bake());
    for (auto [frame, position] : {std::pair{1, Point{100, 10}}, {7, {120, 10}}, {16, {140, 35}}, {30, {140, 60}}}) {
        played->gotoAndStop(frame);
        EXPECT_EQ(played->child("tile")->position(), position) << frame;
    }
    const platform::SymbolPtr baked = clip.bake();
    // One key for the start, 4 for frames 6 to 9 and 10 for frames 12 to 21: frames on which
    // nothing moves get no key.
    EXPECT_EQ(std::get<platform::TimelineData>(baked->data).tracks.front().keys.size(), 1u + 4 + 10);
}

TEST(StudioClip, ALoopDoesNotShowItsFirstPoseTwice)
{
    const Clip clip = Clip::looping(tile(), 4, moves::bob(10));
    // Four frames sample the loop at 0, 1/4, 1/2 and 3/4, so the peaks fall on frames 2 and 4.
    // Were the last frame at time 1, it would repeat the first.
    EXPECT_NEAR(clip.bounds(2).centre().y, -10, 1e-9);
    EXPECT_NEAR(clip.bounds(4).centre().y, 10, 1e-9);
}

TEST(StudioClip, AGlimmerHoldsEachBrightnessForSomeFramesAndKeepsItsSize)
{
    constexpr int frames = 48;
    const Move glimmer = moves::glimmer(1, 0, 0.5);
    std::set<double> alphas;
    int changes = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Pose pose = glimmer(double(frame) / frames), next = glimmer(double(frame + 1) / frames);
        EXPECT_EQ(pose.scale, 1);
        alphas.insert(pose.alpha);
        changes += pose.alpha != next.alpha;
    }
    EXPECT_EQ(*alphas.begin(), 0.5);
    EXPECT_EQ(*alphas.rbegin(), 1);
    // At most 16 changes in 48 frames, so a brightness lasts three frames on average.
    EXPECT_LE(changes, frames / 3);
}

TEST(StudioClip, AMoveInTurnHoldsStillOutsideItsSharesAndWrapsRoundTheLoop)
{
    const Move hump = [](double t) { return Pose{.y = -10 * std::sin(platform::pi * t)}; };
    // From three quarters of the way for two quarters: to a quarter of the way into the next loop.
    const Move late = moves::inTurn(hump, 4, 3, 2);
    for (auto [t, y] : {std::pair{0.5, 0.0},
                        {0.74, 0.0},
                        {0.75, 0.0},
                        {0.875, -10 * std::sin(platform::pi / 4)},
                        {0.0, -10.0},
                        {0.125, -10 * std::sin(platform::pi * 3 / 4)},
                        {0.25, 0.0}})
        EXPECT_NEAR(late(t).y, y, 1e-9) << t;
}

TEST(StudioClip, SteppedAndRoundedMovesChangeOnlyByWholeStepsAndUnits)
{
    constexpr int frames = 60, steps = 24;
    const Move stepped = moves::stepped(moves::slide({}, {steps, 0}, Ease::Linear), steps);
    const Move rounded = moves::rounded(moves::drift(7.5));
    std::set<double> shown;
    for (int frame = 0, held = 1; frame < frames; ++frame) {
        const double x = stepped(double(frame) / frames).x, next = stepped(double(frame + 1) / frames).x;
        EXPECT_NEAR(x, std::round(x), 1e-9) << frame;
        shown.insert(x);
        // Counts the frames on which a position stays. 24 steps over 60 frames are 2.5 frames
        // each, so none may last longer than 3.
        held = next == x ? held + 1 : 1;
        EXPECT_LE(held, 3) << frame;
        const Pose near = rounded(double(frame) / frames);
        EXPECT_EQ(near.x, std::round(near.x)) << frame;
        EXPECT_EQ(near.y, 0) << frame;
    }
    EXPECT_EQ(shown.size(), std::size_t(steps));
}

TEST(StudioClip, OnABeatChildrenChangeOnlyOnItsFramesAndMoveAsFast)
{
    Clip plain(12);
    plain.add(tile()).loop(moves::slide({}, {12, 0}, Ease::Linear));
    plain.add(tile()).from(5).key(5, {}).key(12, {.rotation = 70});
    // Copied before the beat is set, so that the plain clip remains to compare with.
    Clip clip = plain;
    clip.onBeat(3);

    const platform::ClipPtr played = platform::Clip::make(clip.bake());
    std::vector<int> changes;
    // Frame 1 comes last, to include the change when the loop starts again.
    for (int frame : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
        const std::uint64_t before = played->revision();
        played->gotoAndStop(frame);
        if (played->revision() != before)
            changes.push_back(frame);
    }
    // The child that comes on frame 5 shows its first pose on arrival, and keeps the beat from then on.
    EXPECT_EQ(changes, (std::vector{4, 5, 7, 10, 1}));
    // A frame shows the plain clip's pose of the latest beat: with beats on 1, 4, 7 and 10, frame
    // 9 shows 7. The movement gets coarser but no slower.
    for (auto [frame, shows] : {std::pair{4, 4}, {9, 7}, {12, 10}})
        EXPECT_EQ(clip.bounds(frame), plain.bounds(shows)) << frame;
    EXPECT_THAT([] { Clip(10).onBeat(3); }, ThrowsMessage<std::invalid_argument>(HasSubstr("beat of 3")));
}

TEST(StudioClip, ItMeasuresWhatTheAppWillAndShowsOnlyWhatIsSeen)
{
    Clip clip(2);
    // Stopped on its second picture, the tile is 60 wide, and turned by 30 degrees it reaches 30 *
    // (0.87 + 0.5), about 41, from the centre. That is why 50 bounds it below.
    clip.add("looks", Clip::ofFrames({tile(), tile().scaled(3)})).stopped(2).rotated(30);
    // The hidden tile must not appear in a still, although it lies at 200.
    clip.add(tile()).at(200, 0).hidden();
    // The mask exists on frame 2 only, so the masked tile must be missing from frame 1. On frame 2
    // the tile reaches down to 120, but the mask cuts it off at 110.
    const Placement& mask = clip.add(tile()).at(0, 100).onFrame(2);
    clip.add(tile().scaled(2)).at(0, 100).maskedBy(mask);

    const platform::ClipPtr played = platform::Clip::make(clip.bake());
    EXPECT_NEAR(clip.bounds().width, played->width(), 1e-6);
    EXPECT_NEAR(clip.bounds().height, played->height(), 1e-6);
    EXPECT_LT(clip.still(1).bounds().bottom(), 50);
    EXPECT_LT(clip.still(2).bounds().right(), 50);
    EXPECT_NEAR(clip.still(2).bounds().bottom(), 110, 0.01);
}

TEST(StudioClip, PinnedBoundsHoldAndCatchNoTouches)
{
    Clip clip(10);
    // The drift would carry the tile far outside, yet the bounds must stay as pinned.
    clip.pinBounds({-50, -50, 100, 100}).add("tile", tile()).loop(moves::drift(300));
    const platform::ClipPtr played = platform::Clip::make(clip.bake());
    EXPECT_EQ(played->childAt(0)->name(), "tile");
    // The pinned area is a child of its own beside the tile. It must ignore the pointer, or it
    // would take touches across the whole rectangle.
    EXPECT_TRUE(played->childAt(1)->ignoresPointer());
    played->gotoAndStop(3);
    EXPECT_EQ(played->localBounds(), (Rect{-50, -50, 100, 100}));
}

TEST(StudioClip, FramesThatDoNotExistAreRefusedByName)
{
    // Each mistake breaks the range 1 to 10 in its own way: past the end, ending before it starts,
    // or frame 0. The fifth is measured against the child's own 3 frames.
    const std::function<void(Clip&)> mistakes[] = {
        [](Clip& clip) { clip.add("hat", tile()).during(5, 11); },
        [](Clip& clip) { clip.add("hat", tile()).during(6, 5); },
        [](Clip& clip) { clip.add("hat", tile()).key(0, {}); },
        [](Clip& clip) { clip.add("hat", tile()).move(8, 12, moves::popIn()); },
        [](Clip& clip) { clip.add("hat", Clip(3)).stopped(4); },
        [](Clip& clip) { clip.label(11, "hat"); },
    };
    for (const auto& mistake : mistakes) {
        // A fresh clip for each, so that one refused call cannot affect the next.
        Clip clip(10);
        EXPECT_THAT([&] { mistake(clip); },
                    ThrowsMessage<std::out_of_range>(AllOf(HasSubstr("hat"), HasSubstr("frames 1 to"))));
    }
}

} // namespace
} // namespace studio
