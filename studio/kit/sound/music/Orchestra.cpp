/*
 * Renders a list of timed notes on one instrument into a mono wave with FluidSynth. Each
 * performance turns its notes into presses and releases, sorts them by sample, and alternates
 * between rendering up to the next event and applying it. The synthesiser that renders belongs to
 * that call alone; a second one, shared under a lock, only pins instruments so that their samples
 * stay loaded. An instrument must be chosen before the first key is pressed.
 */
#include "studio/kit/sound/music/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace studio::sound {
namespace {

constexpr double RingOutSeconds = 2;

std::string soundFontFile()
{
    const char* chosen = std::getenv("PIPKINVALE_SOUNDFONT");
    return chosen ? chosen : "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
}

struct KeyEvent {
    std::size_t sample;
    int velocity; ///< 0 lets the key go, and sorts before a press at the same moment.
    int midi;

    auto operator<=>(const KeyEvent&) const = default;
};

} // namespace

/// Each performance gets a fresh one, so that it does not depend on what was played before.
class Orchestra::Synthesiser {
public:
    Synthesiser()
    {
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.damp", 0.4);
        m_synth.reset(new_fluid_synth(m_settings.get()));

        const std::string file = soundFontFile();
        if (fluid_is_soundfont(file.c_str()))
            m_font = fluid_synth_sfload(m_synth.get(), file.c_str(), 0);
        // The id is still FLUID_FAILED both when the file is no sound font and when loading it
        // fails, so one check covers the two.
        if (m_font == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font " + file +
                                     "; install musescore-general-soundfont-small or set PIPKINVALE_SOUNDFONT");
    }

    void keep(int program) { fluid_synth_pin_preset(m_synth.get(), m_font, bankOf(program), std::max(program, 0)); }

    void choose(int program)
    {
        constexpr int ReverbSend = 91;
        fluid_synth_program_select(m_synth.get(), 0, m_font, bankOf(program), std::max(program, 0));
        fluid_synth_cc(m_synth.get(), 0, ReverbSend, 40);
    }

    // FluidSynth takes a press with velocity 0 as a release, so one call serves both kinds of
    // event.
    void press(const KeyEvent& event) { fluid_synth_noteon(m_synth.get(), 0, event.midi, event.velocity); }

    void playUntil(std::size_t end, Wave& wave)
    {
        // The subtraction is unsigned, so `end` must not lie before what is already rendered; the
        // sorted events see to that.
        const std::size_t count = end - wave.samples.size();
        std::vector<float> stereo(2 * count);
        // Left goes to the even places and right to the odd ones; the two are then summed, not
        // averaged.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(count), stereo.data(), 0, 2, stereo.data(), 1, 2);
        for (std::size_t i = 0; i < count; ++i)
            wave.samples.push_back(stereo[2 * i] + stereo[2 * i + 1]);
    }

private:
    // FluidSynth keeps percussion in bank 128; the drum kit's -1 becomes program 0 in the callers.
    static int bankOf(int program) { return program == DrumKit ? 128 : 0; }

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{new_fluid_settings(),
                                                                              delete_fluid_settings};
    // Declared after the settings, so that it is destroyed before them.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
    int m_font = FLUID_FAILED;
};

Orchestra::Orchestra() = default;
Orchestra::~Orchestra() = default;

Wave Orchestra::play(int program, const std::vector<PlayedNote>& notes)
{
    if (notes.empty())
        return {};
    {
        // The lock covers the keeper alone, so threads can render at the same time.
        const std::scoped_lock lock(m_loading);
        if (!m_keeper)
            m_keeper = std::make_unique<Synthesiser>();
        m_keeper->keep(program);
    }

    std::vector<KeyEvent> events;
    for (const PlayedNote& note : notes) {
        events.push_back({samplesIn(note.start), note.velocity, note.midi});
        events.push_back({samplesIn(note.start + note.length), 0, note.midi});
    }
    // With a key held from 0 to 1 and pressed again at 1, the release (velocity 0) sorts before
    // the press (96). The other way round, the release would cut off the new note.
    std::ranges::sort(events);

    Synthesiser synthesiser;
    synthesiser.choose(program);
    Wave wave;
    for (const KeyEvent& event : events) {
        synthesiser.playUntil(event.sample, wave);
        synthesiser.press(event);
    }
    synthesiser.playUntil(wave.samples.size() + samplesIn(RingOutSeconds), wave);
    return wave.faded(0, RingOutSeconds * 0.75);
}

Wave Orchestra::play(Instrument instrument, const std::vector<PlayedNote>& notes)
{
    return play(static_cast<int>(instrument), notes);
}

} // namespace studio::sound
