/*
 * Plays through a PulseAudio server by turning its main loop by hand on the calling thread,
 * without callbacks. Opening builds the loop, the context and the stream in that order, waiting
 * for the last two to become ready. Asking for room also takes in the server's news, which is how
 * a lost connection is noticed, and writing asks for room first.
 */
#include "platform/audio/PulseDevice.h"

#ifdef PIPKINVALE_PULSE

#include "platform/audio/Blend.h"

#include <pulse/pulseaudio.h>

#include <thread>

namespace platform {

namespace {

using namespace std::chrono_literals;

/// A server that answers later than this is as good as none.
constexpr auto longestAnswer = 1s;

// Good includes the states on the way to ready, so this holds while a connection is still being
// made.
bool isGood(pa_context* context)
{
    return context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
}

bool isGood(pa_stream* stream)
{
    return stream && PA_STREAM_IS_GOOD(pa_stream_get_state(stream));
}

} // namespace

template <typename Done>
bool PulseDevice::settle(Done isDone)
{
    // Each wait has its own deadline, so opening, which waits twice, can hold the thread for about
    // two seconds.
    const auto deadline = std::chrono::steady_clock::now() + longestAnswer;
    while (!isDone()) {
        if (!isGood(m_context) || std::chrono::steady_clock::now() > deadline)
            return false;
        // Waits for the server, a little at a time, so that one that never answers cannot hold the thread.
        if (pa_mainloop_iterate(m_loop, 0, nullptr) == 0)
            std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool PulseDevice::open()
{
    // Lets a lost device be opened again without closing it first.
    close();
    m_loop = pa_mainloop_new();
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Pipkinvale");
    if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !settle([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; })) {
        close();
        return false;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, Blend::sampleRate, 2};
    m_stream = pa_stream_new(m_context, "sounds", &format, nullptr);
    // The server plays a quarter of what it holds at a time, and asks for each quarter again as it goes.
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = std::uint32_t(m_size),
                                .prebuf = std::uint32_t(-1),
                                .minreq = std::uint32_t(m_size / 4),
                                .fragsize = std::uint32_t(-1)};
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE);
    if (!m_stream || pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0 ||
        !settle([this] { return pa_stream_get_state(m_stream) == PA_STREAM_READY; })) {
        close();
        return false;
    }
    // The server may grant another size than was asked for, and callers plan their feeds by the
    // real one.
    if (const pa_buffer_attr* granted = pa_stream_get_buffer_attr(m_stream))
        m_size = granted->tlength;
    return true;
}

void PulseDevice::close()
{
    // Taken down in reverse, since the stream needs its context and the context its loop. Clearing
    // each pointer makes a second close harmless, also after a half-finished opening.
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

std::optional<std::int64_t> PulseDevice::room()
{
    if (!m_loop)
        return std::nullopt;
    // Reads what the server has said since, without waiting for more.
    while (pa_mainloop_iterate(m_loop, 0, nullptr) > 0) {
    }
    if (!isGood(m_context) || !isGood(m_stream))
        return std::nullopt;
    // The library reports an error as the largest size, which must not pass for room.
    const std::size_t free = pa_stream_writable_size(m_stream);
    return free == std::size_t(-1) ? std::nullopt : std::optional(std::int64_t(free));
}

std::int64_t PulseDevice::write(std::span<const char> bytes)
{
    const auto free = room();
    if (!free)
        return 0;
    // Only whole stereo samples of 4 bytes go out: with room for 1026 bytes, 1024 are written, and
    // the returned count tells the caller what to keep.
    const std::size_t count = std::min(bytes.size(), std::size_t(*free)) / 4 * 4;
    // Without a function to free the data, the library copies it, so the caller may reuse the
    // buffer at once.
    if (count == 0 || pa_stream_write(m_stream, bytes.data(), count, nullptr, 0, PA_SEEK_RELATIVE) < 0)
        return 0;
    // One turn of the loop starts sending now instead of at the next call.
    pa_mainloop_iterate(m_loop, 0, nullptr);
    return std::int64_t(count);
}

} // namespace platform

#endif
