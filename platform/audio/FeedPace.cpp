#include "platform/audio/FeedPace.h"

#include "platform/audio/Blend.h"

#include <algorithm>

namespace platform {

namespace {

using namespace std::chrono_literals;

/// A wake that finds too little looks again this much later, and so lands just after the piece that it missed.
constexpr auto retryStep = 2ms;
/// After that many, a feed writes what room there is.
constexpr int mostRetries = 8;
/// Each wake is planned this much earlier than the pieces foretell, so that the pace drifts towards them and, now and
/// then, finds one missing and falls in just behind it again. It also follows a device whose clock runs a little fast.
constexpr auto lead = 100us;
/// Less room than this, found by a wake that came too early, is a leftover rather than a piece.
constexpr std::int64_t leastPiece = Blend::sampleRate / 500;

FeedPace::Clock::duration lengthOf(std::int64_t frames)
{
    return std::chrono::duration_cast<FeedPace::Clock::duration>(
        std::chrono::duration<double>(double(frames) / Blend::sampleRate));
}

} // namespace

FeedPace::FeedPace(std::int64_t frames) : m_feed(std::max<std::int64_t>(frames, 1)), m_piece(m_feed) {}

void FeedPace::restart(Clock::time_point now)
{
    m_piece = m_feed;
    m_next = now;
    m_retries = 0;
}

bool FeedPace::wake(Clock::time_point now, std::int64_t frames, bool isDry)
{
    if (frames < m_feed && !isDry && m_retries < mostRetries) {
        if (frames >= leastPiece) {
            m_piece = frames;
            ++m_retries;
            m_next = now + retryStep;
        } else {
            // Not even a piece has gone, as while a device starts.
            m_next = now + lengthOf(m_piece);
        }
        return false;
    }
    // Planned from when this wake was due rather than from when it came, so that a late wake does not put off the
    // next. After a look again, that is just after the piece that the wake before it missed.
    const Clock::time_point beat = m_next;
    m_retries = 0;
    std::int64_t pieces = (m_feed + m_piece - 1) / m_piece;
    // More pieces went than foretold, or all of them: the piece is not what it was taken for, so the next wake comes
    // sooner, and finds out again.
    if (isDry || frames > pieces * m_piece + m_piece / 2) {
        m_piece = m_feed;
        pieces = 1;
    }
    m_next = std::max(beat + lengthOf(pieces * m_piece) - lead, now + retryStep);
    return true;
}

} // namespace platform
