#include "platform/audio/Blend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

/// More cannot be told apart, and each keeps a file open.
constexpr std::size_t mostVoices = 64;
constexpr float volumeStep = 1 / (0.008f * Blend::sampleRate);

/// Rounds off the peaks where many sounds meet, and leaves all below them as it is.
std::int16_t limited(float level)
{
    constexpr float knee = 0.85f;
    if (const float excess = std::abs(level) - knee; excess > 0)
        level = std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), level);
    // Half away from zero, without a call into the maths library for each sample.
    const float scaled = level * 32767;
    return std::int16_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

} // namespace

void Blend::start(int id, const std::string& path, const Playback& playback)
{
    auto file = SoundFile::open(path);
    if (!file || m_voices.size() >= mostVoices)
        return;
    if (playback.start > 0ms)
        file->seek(playback.start);
    const auto volume = float(std::clamp(playback.volume, 0.0, 1.0));
    m_voices.emplace(id, Voice{.file = std::move(*file),
                               .passesLeft = playback.times,
                               .volume = playback.start > 0ms ? 0 : volume,
                               .wantedVolume = volume});
}

void Blend::setVolume(int id, double volume)
{
    if (const auto voice = m_voices.find(id); voice != m_voices.end())
        voice->second.wantedVolume = float(std::clamp(volume, 0.0, 1.0));
}

void Blend::stop(int id)
{
    setVolume(id, 0);
    if (const auto voice = m_voices.find(id); voice != m_voices.end())
        voice->second.stopping = true;
}

std::vector<std::int16_t> Blend::render(std::size_t count)
{
    std::vector<StereoSample> sum(count);
    for (auto voice = m_voices.begin(); voice != m_voices.end();)
        voice = voice->second.addTo(sum) ? std::next(voice) : m_voices.erase(voice);

    std::vector<std::int16_t> output;
    output.reserve(2 * count);
    for (const auto& sample : sum)
        output.insert(output.end(), {limited(sample.left), limited(sample.right)});
    return output;
}

bool Blend::Voice::addTo(std::vector<StereoSample>& sum)
{
    const double stride = double(file.sampleRate()) / sampleRate;
    for (auto& out : sum) {
        for (; between >= 1; between -= 1) {
            const auto sample = nextSample();
            if (!sample)
                return false;
            behind = std::exchange(ahead, *sample);
        }
        volume = std::clamp(wantedVolume, volume - volumeStep, volume + volumeStep);
        if (stopping && volume == 0)
            return false;
        out.left += volume * std::lerp(behind.left, ahead.left, float(between));
        out.right += volume * std::lerp(behind.right, ahead.right, float(between));
        between += stride;
    }
    return true;
}

std::optional<StereoSample> Blend::Voice::nextSample()
{
    if (const auto sample = file.next())
        return sample;
    if (passesLeft != Playback::forever && --passesLeft <= 0)
        return {};
    file.seek(0ms);
    return file.next();
}

} // namespace platform
