/*
 * Mixes several sound files into one stereo stream of 16-bit samples. Starting a sound adds a
 * voice under its id, while a volume change or a stop only sets a target that later rendering
 * moves towards. Rendering lets each voice pull decoded samples from its file, resample them if
 * the rate differs, scale them and add them to a shared sum. Voices that report their end are
 * erased there, and the sum is then limited or just rounded.
 */
#include "platform/audio/Blend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

/// More cannot be told apart, and each keeps a file open.
constexpr std::size_t mostVoices = 64;
// The most a volume may change per sample, about 0.0028, so a fade from 1 to 0 takes some 353
// samples, or 8 ms.
constexpr float volumeStep = 1 / (0.008f * Blend::sampleRate);

constexpr float knee = 0.85f;

/// Half away from zero, without a call into the maths library for each sample.
std::int16_t rounded(float level)
{
    const float scaled = level * 32767;
    // The cast cuts towards zero, hence the half: -0.5 scales to -16383.5 and becomes -16384. The
    // level must lie within -1 to 1 to fit.
    return std::int16_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

/// Rounds off the peaks where many sounds meet, and leaves all below them as it is.
std::int16_t limited(float level)
{
    // The curve leaves the knee with slope 1 and does not pass 1, so it neither kinks nor
    // overflows: a level of 1 has an excess of 0.15 and comes out at about 0.964.
    if (const float excess = std::abs(level) - knee; excess > 0)
        level = std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), level);
    return rounded(level);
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
    // An id must not be in use, since emplace keeps an existing entry. A sound that starts midway
    // fades in from 0, as its first sample may be far from silence.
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

void Blend::render(std::span<std::int16_t> output)
{
    if (m_voices.empty()) {
        std::ranges::fill(output, 0);
        return;
    }
    m_sum.assign(output.size() / 2, {});
    // A voice that ends has already added its last samples, so erasing it cuts nothing off.
    for (auto voice = m_voices.begin(); voice != m_voices.end();)
        voice = voice->second.addTo(m_sum, m_resampled) ? std::next(voice) : m_voices.erase(voice);
    // Mostly nothing reaches the knee, and the samples are only rounded, which the compiler does many at a time.
    float peak = 0;
    for (const StereoSample& sample : m_sum)
        peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    if (peak > knee) {
        for (std::size_t i = 0; i < m_sum.size(); ++i) {
            output[2 * i] = limited(m_sum[i].left);
            output[2 * i + 1] = limited(m_sum[i].right);
        }
    } else {
        for (std::size_t i = 0; i < m_sum.size(); ++i) {
            output[2 * i] = rounded(m_sum[i].left);
            output[2 * i + 1] = rounded(m_sum[i].right);
        }
    }
}

std::vector<std::int16_t> Blend::render(std::size_t count)
{
    std::vector<std::int16_t> output(2 * count);
    render(std::span(output));
    return output;
}

bool Blend::Voice::addTo(std::span<StereoSample> sum, std::vector<StereoSample>& resampled)
{
    const bool isResampled = file.sampleRate() != sampleRate;
    while (!sum.empty()) {
        std::span<const StereoSample> samples;
        if (isResampled) {
            resampled.resize(sum.size());
            samples = std::span(resampled).first(resample(resampled));
        } else {
            const auto ahead = upcoming();
            samples = ahead.first(std::min(ahead.size(), sum.size()));
            // The span is still read by mix after this, so taking samples must leave their memory
            // in place.
            file.take(samples.size());
        }
        if (samples.empty() || mix(samples, sum) < samples.size())
            return false;
        sum = sum.subspan(samples.size());
    }
    return true;
}

std::size_t Blend::Voice::mix(std::span<const StereoSample> samples, std::span<StereoSample> sum)
{
    std::size_t i = 0;
    for (; i < samples.size() && volume != wantedVolume; ++i) {
        // Moves by one step at most and lands exactly on the target once it is nearer than that,
        // which is what lets the loop's comparison end.
        volume = std::clamp(wantedVolume, volume - volumeStep, volume + volumeStep);
        if (stopping && volume == 0)
            return i;
        sum[i].left += volume * samples[i].left;
        sum[i].right += volume * samples[i].right;
    }
    // Catches a voice that was already at 0 when it was stopped: the loop above did not run, and
    // returning 0 ends it.
    if (stopping && volume == 0)
        return i;
    // Most of the time, at a steady volume.
    for (const float level = volume; i < samples.size(); ++i) {
        sum[i].left += level * samples[i].left;
        sum[i].right += level * samples[i].right;
    }
    return i;
}

std::size_t Blend::Voice::resample(std::span<StereoSample> output)
{
    const double stride = double(file.sampleRate()) / sampleRate;
    for (std::size_t i = 0; i < output.size(); ++i) {
        // Starting at 2, this first reads two samples, to fill both ends of the gap. At 22050 Hz
        // the stride is 0.5, so each file sample then serves two outputs.
        for (; between >= 1; between -= 1) {
            const auto samples = upcoming();
            if (samples.empty())
                return i;
            behind = std::exchange(ahead, samples.front());
            file.take(1);
        }
        output[i] = {std::lerp(behind.left, ahead.left, float(between)),
                     std::lerp(behind.right, ahead.right, float(between))};
        between += stride;
    }
    return output.size();
}

std::span<const StereoSample> Blend::Voice::upcoming()
{
    if (const auto samples = file.upcoming(); !samples.empty())
        return samples;
    // With two passes, the end of the first leaves 1 and rewinds; the end of the second leaves 0
    // and yields nothing.
    if (passesLeft != Playback::forever && --passesLeft <= 0)
        return {};
    file.seek(0ms);
    return file.upcoming();
}

} // namespace platform
