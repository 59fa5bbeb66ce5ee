#pragma once

#include "platform/audio/Playback.h"
#include "platform/audio/SoundFile.h"

#include <map>
#include <span>

namespace platform {

/// Adds sounds up to one stereo signal. Each is decoded as it plays, so a long track takes no more memory than a click.
class Blend {
public:
    static constexpr int sampleRate = 44100;

    void start(int id, const std::string& path, const Playback& playback);
    /// Each takes a few milliseconds, since a sudden change would click.
    void setVolume(int id, double volume);
    void stop(int id);
    void clear() { m_voices.clear(); }

    bool isSilent() const { return m_voices.empty(); }
    /// Fills `output` with what comes next, as left and right in turn.
    void render(std::span<std::int16_t> output);
    /// The next `count` samples, as left and right in turn.
    std::vector<std::int16_t> render(std::size_t count);

private:
    struct Voice {
        SoundFile file;
        int passesLeft = 1;
        float volume = 1;
        float wantedVolume = 1;
        bool stopping = false;
        /// For a file of another rate: the two samples of the file that the output lies between, and how far on from
        /// the first.
        StereoSample behind;
        StereoSample ahead;
        double between = 2;

        /// False once the voice is over.
        bool addTo(std::span<StereoSample> sum, std::vector<StereoSample>& resampled);
        /// How many of `samples` it added at its volume before a stop faded it out.
        std::size_t mix(std::span<const StereoSample> samples, std::span<StereoSample> sum);
        /// How many it made before the end.
        std::size_t resample(std::span<StereoSample> output);
        /// Goes on into the next pass at the end of one. Empty after the last.
        std::span<const StereoSample> upcoming();
    };

    std::map<int, Voice> m_voices;
    /// Kept from one call to the next, since the sound thread renders a little many times a second.
    std::vector<StereoSample> m_sum;
    std::vector<StereoSample> m_resampled;
};

} // namespace platform
