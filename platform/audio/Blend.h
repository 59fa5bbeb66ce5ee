#pragma once

#include "platform/audio/Playback.h"
#include "platform/audio/SoundFile.h"

#include <map>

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
    /// The next `count` samples, as left and right in turn.
    std::vector<std::int16_t> render(std::size_t count);

private:
    struct Voice {
        SoundFile file;
        int passesLeft = 1;
        float volume = 1;
        float wantedVolume = 1;
        bool stopping = false;
        /// The two samples of the file that the output lies between, and how far on from the first.
        StereoSample behind;
        StereoSample ahead;
        double between = 2;

        /// False once the voice is over.
        bool addTo(std::vector<StereoSample>& sum);
        std::optional<StereoSample> nextSample();
    };

    std::map<int, Voice> m_voices;
};

} // namespace platform
