#pragma once

#include "platform/core/Time.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace platform {

/// One moment of sound, from -1 to 1 on each side.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Decodes a sound file piece by piece, without the silence that an MP3 encoder adds at both ends.
class SoundFile {
public:
    /// Nothing for a file that holds no sound.
    static std::optional<SoundFile> open(const std::string& path);

    int sampleRate() const { return m_sampleRate; }
    Duration length() const { return Duration(1s) * double(m_sampleCount) / m_sampleRate; }

    void seek(Duration position);
    /// The samples that come next, decoded a piece at a time. Empty at the end, or where the rest is damaged.
    std::span<const StereoSample> upcoming()
    {
        if (m_used == m_decoded.size())
            decodeMore();
        return std::span(m_decoded).subspan(m_used);
    }
    /// Moves on past the first `count` of the upcoming samples.
    void take(std::size_t count) { m_used += count; }

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    SoundFile() = default;

    void decodeMore();

    std::unique_ptr<sf_private_tag, Closer> m_file;
    int m_sampleRate = 0;
    std::size_t m_sides = 0;
    std::int64_t m_sampleCount = 0;
    /// As the file holds them, side by side.
    std::vector<float> m_read;
    std::vector<StereoSample> m_decoded;
    std::size_t m_used = 0;
};

} // namespace platform
