/*
 * Turns a sound file into stereo float samples through libsndfile, one block at a time. After a
 * successful open, a caller alternates upcoming() and take(); decodeMore() refills the block once
 * it is used up, and seek() marks it as used up so that stale samples are dropped.
 */
#include "platform/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {

constexpr std::size_t samplesPerRead = 2048;

SNDFILE* openForReading(const std::string& path, SF_INFO& info)
{
    // Opening goes through state that libsndfile shares between threads.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return sf_open(path.c_str(), SFM_READ, &info);
}

} // namespace

void SoundFile::Closer::operator()(SNDFILE* file) const
{
    sf_close(file);
}

std::optional<SoundFile> SoundFile::open(const std::string& path)
{
    SF_INFO info{};
    SoundFile sound;
    sound.m_file.reset(openForReading(path, info));
    if (!sound.m_file || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        return {};
    sound.m_sampleRate = info.samplerate;
    sound.m_sides = std::size_t(info.channels);
    sound.m_sampleCount = info.frames;
    return sound;
}

void SoundFile::seek(Duration position)
{
    // Clamped to the file, then rounded to the nearest sample: half a second at 44100 Hz gives
    // sample 22050.
    const double sample = std::clamp(position / 1s * m_sampleRate, 0.0, double(m_sampleCount));
    sf_seek(m_file.get(), sf_count_t(sample + 0.5), SEEK_SET);
    m_used = m_decoded.size();
}

void SoundFile::decodeMore()
{
    m_read.resize(samplesPerRead * m_sides);
    const auto count =
        std::size_t(std::max<sf_count_t>(sf_readf_float(m_file.get(), m_read.data(), samplesPerRead), 0));
    m_decoded.resize(count);
    // Mono plays on both sides; of more than two channels the first two are used.
    const std::size_t right = m_sides > 1 ? 1 : 0;
    for (std::size_t i = 0; i < count; ++i)
        m_decoded[i] = {m_read[i * m_sides], m_read[i * m_sides + right]};
    m_used = 0;
}

} // namespace platform
