#include "platform/audio/FeedPace.h"
#include "platform/audio/Blend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FeedPace::Clock;

constexpr std::int64_t framesOf(std::chrono::microseconds span)
{
    return Blend::sampleRate * span.count() / 1'000'000;
}

/// A device that holds `held` frames at most, plays a piece of them at a time, and makes room for the piece as it
/// starts to play it. The pace is fed by wakes that come `late` after the time it asks for.
struct Device {
    std::int64_t held;
    std::int64_t piece;
    std::function<Clock::duration(int wake)> late = [](int) { return 0us; };

    struct Heard {
        int wakes = 0;
        int feeds = 0;
        /// Pieces that found less than a whole piece to play.
        int gaps = 0;
    };

    /// Over `span`, after a first second in which the pace finds the pieces.
    Heard play(FeedPace& pace, Clock::duration span)
    {
        const auto pieceLength = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(piece) / Blend::sampleRate));
        const Clock::time_point start{}, counted = start + 1s, end = counted + span;
        pace.restart(start);
        std::int64_t queued = 0;
        Clock::time_point nextPiece = start + 3ms, wake = start;
        Heard heard;
        for (int i = 0; wake < end;) {
            if (nextPiece <= wake) {
                heard.gaps += queued < piece && nextPiece > counted;
                queued = std::max<std::int64_t>(queued - piece, 0);
                nextPiece += pieceLength;
                continue;
            }
            const bool feeds = pace.wake(wake, held - queued, queued == 0);
            if (feeds)
                queued = held;
            if (wake > counted) {
                ++heard.wakes;
                heard.feeds += feeds;
            }
            wake = pace.next() + late(i++);
        }
        return heard;
    }
};

TEST(FeedPace, WakesJustAfterEverySecondPieceOfAServerAndOnABeatForASmoothDevice)
{
    struct Case {
        std::int64_t held, piece, feed;
        int mostWakes;
    };
    for (const auto& [held, piece, feed, mostWakes] : {
             // A buffer of 66 ms, played in pieces of 16.5 ms: a feed for each second piece, and some looks again.
             Case{framesOf(49500us), framesOf(16500us), framesOf(25ms), 34},
             Case{framesOf(60ms), framesOf(20ms), framesOf(30ms), 28},
             // Room made a millisecond at a time.
             Case{framesOf(66ms), framesOf(1ms), framesOf(25ms), 42},
         }) {
        FeedPace pace{feed};
        const auto heard = Device{.held = held, .piece = piece}.play(pace, 5s);
        EXPECT_EQ(heard.gaps, 0) << piece;
        EXPECT_LE(heard.wakes, mostWakes * 5) << piece;
    }
}

TEST(FeedPace, RidesOutLateWakesAndFindsThePiecesAgainAfterALongOne)
{
    FeedPace pace{framesOf(25ms)};
    Device server{.held = framesOf(49500us), .piece = framesOf(16500us)};
    // Up to 30 ms late, as on a busy machine, and once 80 ms.
    server.late = [](int wake) { return wake == 200 ? 80ms : std::chrono::milliseconds(wake * 7919 % 31); };
    const auto busy = server.play(pace, 10s);
    EXPECT_LE(busy.gaps, 2);

    server.late = [](int wake) { return wake == 100 ? 80ms : 0ms; };
    const auto calm = server.play(pace, 5s);
    EXPECT_LE(calm.gaps, 4); // as many as go by in 80 ms, but for the one in hand
    EXPECT_LE(calm.wakes, 34 * 5);
}

} // namespace
} // namespace platform
