#pragma once

#include <map>
#include <string>
#include <vector>

namespace studio::sound {

/// What the studio needs of a standard MIDI file. Times are in ticks.
struct MidiFile {
    struct Note {
        int start, end, channel, key, velocity;
    };

    struct Track {
        std::vector<Note> notes;
        int end = 0;
    };

    /// Throws when the file ends too soon.
    explicit MidiFile(const std::string& bytes);

    double secondsAt(int tick) const;

    int ticksPerQuarter = 0;
    /// Seconds per quarter note, from each tick on.
    std::map<int, double> tempos;
    std::vector<Track> tracks;
};

} // namespace studio::sound
