#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// When the sound thread wakes to feed the device. The sound server plays what it holds a piece at a time, and makes
/// room only in whole pieces, as each one goes. The pace learns the size of a piece from the room that it finds, and
/// wakes just after the pieces that make room enough for a feed: waking between them would find nothing new. A device
/// that makes room smoothly is fed on a steady beat instead.
class FeedPace {
public:
    using Clock = std::chrono::steady_clock;

    /// `frames`: the least room that is worth a feed.
    explicit FeedPace(std::int64_t frames);

    /// The first feed is due at once.
    void restart(Clock::time_point now);
    /// A wake at `now` finds room for `frames` more, with nothing left to play when `isDry`. True when it should feed
    /// all of that room; either way `next` says when to wake again.
    bool wake(Clock::time_point now, std::int64_t frames, bool isDry);
    Clock::time_point next() const { return m_next; }

private:
    std::int64_t m_feed;
    /// What one piece was found to make room for.
    std::int64_t m_piece;
    Clock::time_point m_next;
    int m_retries = 0;
};

} // namespace platform
