#pragma once

#include "studio/kit/sound/Sound.h"
#include "studio/kit/sound/signal/Wave.h"

#include <mutex>

namespace studio::sound {

/// Stands for the drum kit where a General MIDI program is asked for.
constexpr int DrumKit = -1;

struct PlayedNote {
    double start;
    double length;
    int midi;
    int velocity = 96;
};

/// Plays notes on the sound font. Any number of threads may share one.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    /// One instrument's notes in a small room, left to ring out. Throws when the sound font is missing.
    Wave play(int program, const std::vector<PlayedNote>& notes);
    Wave play(Instrument instrument, const std::vector<PlayedNote>& notes);

private:
    class Synthesiser;

    std::mutex m_loading;
    /// Plays nothing, but holds on to every instrument that was used, so that none is unpacked twice.
    std::unique_ptr<Synthesiser> m_keeper;
};

} // namespace studio::sound
