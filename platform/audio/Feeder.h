#pragma once

#include "platform/audio/Blend.h"
#include "platform/audio/FeedPace.h"
#include "platform/audio/SoundDevice.h"

#include <vector>

namespace platform {

/// Feeds a sound device with the blend of what plays, opening it for a sound and closing it after a pause. While the
/// device is lost or missing, the blend goes on by the clock and the device is tried again on a gentle beat, so that
/// when the sound server comes back what was playing goes on where it would be by then, and a sound that ended
/// meanwhile is not heard.
class Feeder {
public:
    using Clock = std::chrono::steady_clock;

    /// How often a lost or missing device is tried again.
    static constexpr auto retryInterval = 500ms;

    explicit Feeder(SoundDevice& device);

    Blend& blend() { return m_blend; }
    /// For a sound that was asked for at `askedAt`.
    void start(int id, const std::string& path, Playback playback, Clock::time_point askedAt, Clock::time_point now);
    /// Does what is due by `now`.
    void wake(Clock::time_point now);
    /// When the next wake is due; nothing while nothing plays.
    std::optional<Clock::time_point> next() const;
    bool isOpen() const { return m_isOpen; }
    void close(Clock::time_point now);

private:
    bool tryToOpen(Clock::time_point now);
    void feed(Clock::time_point now, std::int64_t free);
    /// Plays into nothing what the device would have played by `now`.
    void keepTime(Clock::time_point now);

    SoundDevice& m_device;
    Blend m_blend;
    FeedPace m_pace;
    bool m_isOpen = false;
    Clock::time_point m_nextTry;
    Clock::time_point m_lastSounded;
    /// While the device is closed: how far the blend has gone.
    Clock::time_point m_keptUntil;
    std::vector<std::int16_t> m_rendered;
    /// What the device had no room for yet.
    std::vector<char> m_unwritten;
};

} // namespace platform
