#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// Where the mixed sound goes: 16-bit stereo at the blend's rate, pushed in as room is made for it.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// False when there is no device, or it cannot be reached now, as while no sound server runs.
    virtual bool open() = 0;
    virtual void close() = 0;
    /// The bytes that it takes now. Nothing once the open device is lost, as when the sound server has gone.
    virtual std::optional<std::int64_t> room() = 0;
    /// What it holds at most, and so its room when it has nothing left to play.
    virtual std::int64_t size() const = 0;
    /// How many of `bytes` it took.
    virtual std::int64_t write(std::span<const char> bytes) = 0;
};

} // namespace platform
