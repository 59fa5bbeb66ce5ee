/*
 * Reads mono recordings through libsndfile, bringing them to the studio's `SampleRate`, and writes
 * waves as mono MP3 of variable bit rate.
 */
#include "studio/kit/sound/signal/SoundFile.h"

#include <sndfile.hh>

#include <stdexcept>

namespace studio::sound {

Wave readWave(const std::filesystem::path& file)
{
    SndfileHandle source(file.string());
    // A file that did not open reports 0 channels, so it ends up here too.
    if (source.channels() != 1)
        throw std::runtime_error("cannot read " + file.string() + " as a mono sound");
    Wave wave{std::vector<float>(source.frames())};
    // Cuts the wave to the frames that were really read, should the file hold fewer than it
    // declares.
    wave.samples.resize(source.read(wave.samples.data(), source.frames()));
    // A file at twice `SampleRate` gives a speed of 2, and so half as many samples.
    return wave.resampled(static_cast<double>(source.samplerate()) / SampleRate);
}

void writeMp3(const Wave& wave, const std::filesystem::path& file)
{
    SndfileHandle target(file.string(), SFM_WRITE, int{SF_FORMAT_MPEG} | SF_FORMAT_MPEG_LAYER_III, 1, SampleRate);
    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = 0.3;
    target.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    target.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    if (target.write(wave.samples.data(), std::ssize(wave.samples)) != std::ssize(wave.samples))
        throw std::runtime_error(std::string("cannot write MP3: ") + target.strError());
}

} // namespace studio::sound
