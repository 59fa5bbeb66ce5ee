#include "platform/audio/Feeder.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::int64_t bytesPerSample = 2 * sizeof(std::int16_t);

std::int64_t samplesIn(Feeder::Clock::duration span)
{
    return std::int64_t(std::chrono::duration<double>(span).count() * Blend::sampleRate);
}

Feeder::Clock::duration lengthOf(std::int64_t samples)
{
    return std::chrono::duration_cast<Feeder::Clock::duration>(
        std::chrono::duration<double>(double(samples) / Blend::sampleRate));
}

/// A feed waits for three eighths of the device's buffer, more than one piece of room, and so comes just after every
/// second piece of a sound server that plays the buffer a quarter at a time: with a piece still in hand and another
/// to come, which leaves a busy machine half the buffer for a late wake. Of the 66 ms that the app asks for, that is
/// a feed 30 times a second.
constexpr std::int64_t feedShare = 3;
constexpr std::int64_t feedShares = 8;
/// About 23 ms of silence, which a device that is waking up swallows.
constexpr std::int64_t wakingBytes = 4096;
/// The device stays open through pauses this long, so that the next tap is heard at once.
constexpr auto longestPause = 2s;
/// A sound that waited longer for the device skips ahead, to keep in step with the picture.
constexpr auto longestWait = 250ms;
/// While the device is closed, the blend is moved on in steps this long: the sound thread sleeps in between.
constexpr auto keepingStep = 250ms;

} // namespace

Feeder::Feeder(SoundDevice& device) : m_device(device), m_pace(1) {}

void Feeder::start(int id, const std::string& path, Playback playback, Clock::time_point askedAt, Clock::time_point now)
{
    if (!m_isOpen) {
        keepTime(now);
        // The first sound after a pause opens the device at once; a lost one waits for its next try.
        if (m_blend.isSilent() && now >= m_nextTry)
            tryToOpen(now);
    }
    if (const auto waited = now - askedAt; waited > longestWait)
        playback.start += waited;
    m_blend.start(id, path, playback);
}

void Feeder::wake(Clock::time_point now)
{
    if (m_isOpen) {
        if (const auto free = m_device.room()) {
            if (now >= m_pace.next())
                feed(now, *free);
            return;
        }
        // Lost: what was played into it but not heard yet is heard nowhere.
        close(now);
        m_nextTry = now + retryInterval;
    }
    keepTime(now);
    if (!m_blend.isSilent() && now >= m_nextTry && tryToOpen(now))
        feed(now, m_device.room().value_or(0));
}

std::optional<Feeder::Clock::time_point> Feeder::next() const
{
    if (m_isOpen)
        return m_pace.next();
    if (m_blend.isSilent())
        return std::nullopt;
    return std::min(m_nextTry, m_keptUntil + keepingStep);
}

void Feeder::close(Clock::time_point now)
{
    if (m_isOpen)
        m_device.close();
    m_isOpen = false;
    m_unwritten.clear();
    m_keptUntil = now;
}

bool Feeder::tryToOpen(Clock::time_point now)
{
    if (!m_device.open()) {
        m_nextTry = now + retryInterval;
        return false;
    }
    m_isOpen = true;
    m_unwritten.assign(std::size_t(wakingBytes), 0);
    m_lastSounded = now;
    m_pace = FeedPace(m_device.size() * feedShare / feedShares / bytesPerSample);
    m_pace.restart(now);
    return true;
}

void Feeder::feed(Clock::time_point now, std::int64_t free)
{
    if (!m_blend.isSilent())
        m_lastSounded = now;
    if (now - m_lastSounded > longestPause) {
        close(now);
        return;
    }
    const std::int64_t room = std::max<std::int64_t>(free - std::int64_t(m_unwritten.size()), 0);
    if (!m_pace.wake(now, room / bytesPerSample, free >= m_device.size()))
        return;
    if (room >= bytesPerSample) {
        m_rendered.resize(std::size_t(room / bytesPerSample) * 2);
        m_blend.render(std::span(m_rendered));
        const auto* bytes = reinterpret_cast<const char*>(m_rendered.data());
        m_unwritten.insert(m_unwritten.end(), bytes, bytes + m_rendered.size() * sizeof(std::int16_t));
    }
    if (!m_unwritten.empty()) {
        const std::int64_t written = std::clamp<std::int64_t>(m_device.write(m_unwritten), 0, m_unwritten.size());
        m_unwritten.erase(m_unwritten.begin(), m_unwritten.begin() + written);
    }
}

void Feeder::keepTime(Clock::time_point now)
{
    if (m_blend.isSilent() || now < m_keptUntil) {
        m_keptUntil = std::max(m_keptUntil, now);
        return;
    }
    const std::int64_t samples = samplesIn(now - m_keptUntil);
    m_rendered.resize(std::size_t(std::min(samples, samplesIn(keepingStep))) * 2);
    for (std::int64_t left = samples; left > 0 && !m_blend.isSilent();) {
        const std::int64_t piece = std::min<std::int64_t>(left, std::int64_t(m_rendered.size() / 2));
        m_blend.render(std::span(m_rendered).first(std::size_t(piece) * 2));
        left -= piece;
    }
    m_keptUntil += lengthOf(samples);
}

} // namespace platform
