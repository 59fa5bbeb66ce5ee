/*
 * Checks the ready-made hands, sparkles, bursts and buttons through what they bake to, their
 * bounds and their single frames. Frames count from 1, which the sums below depend on when they
 * compare moments in clips of different lengths.
 */
#include "studio/kit/widgets/Widgets.h"

#include "platform/display/Clip.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace studio::widgets {
namespace {

TEST(Widgets, HintsAndCelebrationsCatchNoTouches)
{
    for (const Clip& clip : {stillHand(), tappingHand(), draggingHand({}, {300, 0}), sparkles(),
                             confettiRain({0, 0, 800, 600}), confettiBurst(), starBurst(), splash(palette::red)}) {
        const platform::SymbolPtr symbol = clip.bake();
        for (const platform::Track& track : std::get<platform::TimelineData>(symbol->data).tracks)
            EXPECT_TRUE(track.ignoresPointer);
    }
}

TEST(Widgets, SparklesOnAFasterScreenTwinkleAsFastAndChangeAsOften)
{
    const Clip own = sparkles(), fast = sparkles(160, 60);
    // At 60 frames a second the clip has 5/2 as many frames as at its own rate, so both last
    // equally long.
    ASSERT_EQ(fast.frames(), own.frames() * 5 / 2);
    int changes = 0;
    for (int frame = 2; frame <= fast.frames(); ++frame)
        changes += fast.bounds(frame) != fast.bounds(frame - 1);
    // The faster clip may not change more often than the slower one has frames, though it has more
    // frames to do so.
    EXPECT_LE(changes, own.frames());
    // Both frames are halfway through. If the clips had 48 and 120 frames, they would be 25 and
    // 61.
    EXPECT_EQ(fast.bounds(fast.frames() / 2 + 1), own.bounds(own.frames() / 2 + 1));
}

TEST(Widgets, SparklesOnABeatGlintOnEveryBeatAndOnNoOtherFrame)
{
    const Clip clip = sparkles(160, Beat{});
    ASSERT_EQ(clip.frames(), sparkles(160, 60).frames());
    const platform::ClipPtr played = platform::Clip::make(clip.bake());
    std::vector<int> changes;
    for (int step = 1; step <= clip.frames(); ++step) {
        // Visits 2, 3 and so on to the last frame and then 1, so the return to the start is
        // checked too.
        const int frame = step % clip.frames() + 1;
        const std::uint64_t before = played->revision();
        played->gotoAndStop(frame);
        if (played->revision() != before)
            changes.push_back(frame);
    }
    // One change in three frames, on frames 1, 4, 7 and so on.
    EXPECT_EQ(changes.size(), std::size_t(clip.frames() / 3));
    EXPECT_TRUE(std::ranges::all_of(changes, [](int frame) { return frame % 3 == 1; }));
}

TEST(Widgets, BurstsAndPopsLeaveNothingBehind)
{
    for (const Clip& clip :
         {confettiBurst(), starBurst(), splash(palette::red), poppingBubble(), poppingBalloon(palette::red)}) {
        // Something must show halfway, or a clip that is empty throughout would pass.
        EXPECT_FALSE(clip.still(clip.frames() / 2).isEmpty());
        EXPECT_TRUE(clip.still(clip.frames()).isEmpty());
    }
}

TEST(Widgets, LongWordsStayOnTheirButton)
{
    EXPECT_NEAR(pill("Datenschutzerklärung und Nutzungsbedingungen", palette::blue, 360).bounds().width, 360, 0.5);
}

} // namespace
} // namespace studio::widgets
