#pragma once

#include "platform/audio/SoundDevice.h"

#include <chrono>

struct pa_mainloop;
struct pa_context;
struct pa_stream;

namespace platform {

/// A stream to the PulseAudio sound server, or to another that speaks its protocol. Each opening makes a new
/// connection, so a server that was restarted, or that came only after the app, is found again; Qt's own connection
/// is made once, and is lost for good with the server.
class PulseDevice : public SoundDevice {
public:
    /// `bytes`: what the server is to hold for us at most.
    explicit PulseDevice(std::int64_t bytes) : m_size(bytes) {}
    ~PulseDevice() override { close(); }

    bool open() override;
    void close() override;
    std::optional<std::int64_t> room() override;
    std::int64_t size() const override { return m_size; }
    std::int64_t write(std::span<const char> bytes) override;

private:
    /// Runs the connection's work until `isDone` or it fails; false when it failed or took too long.
    template <typename Done>
    bool settle(Done isDone);

    std::int64_t m_size;
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
};

} // namespace platform
