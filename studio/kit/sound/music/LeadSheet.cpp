/*
 * Reads a tune in ABC notation by having abc2midi compile it and then interpreting the MIDI file.
 * `readAbc` tidies the text, takes the metre from it, adds directives that make the program mark
 * chords and bars, and sorts the resulting notes by channel. The melody channel becomes the
 * melody, and the marks on the others become one pulse per eighth note with the chord that holds
 * there. A tune that lacks a needed field, draws a serious complaint or has no notes ends in an
 * exception.
 */
#include "studio/kit/sound/music/LeadSheet.h"

#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/music/MidiFile.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace studio::sound {
namespace {

// abc2midi is asked to sound the chord on every eighth note and a drum at every bar line. Nobody hears those: they
// tell our own accompanists where they are.
constexpr int MelodyChannel = 0, BassChannel = 1, ChordChannel = 2, BarChannel = 9;

/// abc2midi starts each note one tick late, and ends each track with a few to spare.
constexpr int LateTicks = 1, SpareTicks = 26;

struct Metre {
    int eighths;
    Gait gait;
};

Metre metreOf(const std::string& abc)
{
    static const std::regex field(R"((?:^|\n)M: *(\d{1,2})/([248]))");
    std::smatch match;
    if (!std::regex_search(abc, match, field))
        throw std::runtime_error("bad tune: it needs a metre such as M:4/4");
    const int beats = std::stoi(match[1]), unit = std::stoi(match[2]);
    // 3/4 and 6/8 both have 6 eighths, and the unit tells them apart: the first is a waltz, the
    // second a jig. Beats that three does not divide, as in 4/4 or 5/4, are even.
    return {beats * 8 / unit, beats % 3 != 0 ? Gait::Even : unit == 8 ? Gait::Jig : Gait::Waltz};
}

/// Without indents, which would hide a field, and without blank lines, which would end the tune.
std::string tidied(const std::string& abc)
{
    std::string tidy;
    std::istringstream lines(abc);
    for (std::string line; std::getline(lines >> std::ws, line);)
        if (!line.starts_with("X:"))
            tidy += line + '\n';
    return "X:1\n" + tidy;
}

MidiFile compiled(std::string abc, const Metre& metre)
{
    // Searching for a line break before the field is enough, because `tidied` puts "X:1" on the
    // first line.
    for (const std::string field : {"L:", "Q:", "K:"})
        if (abc.find('\n' + field) == std::string::npos)
            throw std::runtime_error("bad tune: it needs the field " + field);
    // The directives go in straight after the key line, ahead of the first notes. Adding 1 steps
    // over the break before "K:", so that the second search finds the one that ends the line. In
    // 4/4 the chord directive gets eight letters, one per eighth.
    abc.insert(abc.find('\n', abc.find("\nK:") + 1),
               "\n%%MIDI gchord " + std::string(metre.eighths, 'b') + "\n%%MIDI drum d 36\n%%MIDI drumon");

    const Workbench bench;
    bench.write("tune.abc", abc);
    static const std::regex complaint(R"((?:Error|Warning) in line-char [\d-]+ : (?:Track \d+ )?(.*))");
    const std::string output = bench.run("abc2midi", {"tune.abc", "-o", "tune.mid"}, "abcmidi");
    for (std::sregex_iterator found(output.begin(), output.end(), complaint), end; found != end; ++found) {
        // A last bar that is not full leaves the marks for the accompanists hanging over its end, which does no harm.
        const std::string message = found->str(1);
        if (!message.starts_with("Sustained notes") && message.find("quarter notes long") == std::string::npos)
            throw std::runtime_error("bad tune: " + message);
    }
    return MidiFile(bench.read("tune.mid"));
}

std::vector<MidiFile::Note> notesOn(int channel, const MidiFile& midi)
{
    std::vector<MidiFile::Note> notes;
    for (const MidiFile::Track& track : midi.tracks) {
        for (MidiFile::Note note : track.notes) {
            note.start -= LateTicks;
            if (note.channel == channel)
                notes.push_back(note);
        }
    }
    return notes;
}

// Some track must have notes, as the search result is used unchecked. `readAbc` therefore rejects
// an empty melody before it asks for the end.
int endOf(const MidiFile& midi)
{
    const auto melody = std::ranges::find_if(midi.tracks, [](const auto& track) { return !track.notes.empty(); });
    return melody->end - SpareTicks;
}

std::vector<Pulse> pulsesOf(const MidiFile& midi, const Metre& metre)
{
    const int eighth = midi.ticksPerQuarter / 2, bar = metre.eighths * eighth;
    const auto barLines = notesOn(BarChannel, midi), basses = notesOn(BassChannel, midi);
    const auto chords = notesOn(ChordChannel, midi);
    const auto firstLine = std::ranges::find_if(barLines, [](const auto& line) { return line.start > 0; });
    // The first bar line after the start shows how long the upbeat is. With 480 ticks to the
    // quarter a 4/4 bar has 1920, so a line at 480 means an upbeat of 480, and one at 1920 means
    // none.
    const int upbeat = firstLine == barLines.end() ? 0 : firstLine->start % bar;

    std::vector<Pulse> pulses;
    // Declared outside the loop so that bass and chord carry over to later pulses until another
    // bass note is found.
    Pulse pulse;
    // The grid is aligned to the downbeat, even when the upbeat is not a whole number of eighths.
    // With eighths of 240 ticks, an upbeat of 480 gives counts -2, -1, 0, and one of 120 starts at
    // tick 120 with count 0.
    for (int tick = upbeat % eighth; tick < endOf(midi); tick += eighth) {
        const auto now = [&](const MidiFile::Note& note) { return std::abs(note.start - tick) < eighth / 2; };
        pulse.start = midi.secondsAt(tick);
        pulse.length = midi.secondsAt(tick + eighth) - pulse.start;
        pulse.count = (tick - upbeat) / eighth;
        if (const auto bass = std::ranges::find_if(basses, now); bass != basses.end()) {
            pulse.bass = bass->key;
            pulse.chord.clear();
            for (const MidiFile::Note& note : chords)
                if (now(note))
                    pulse.chord.push_back(note.key);
        }
        pulses.push_back(pulse);
    }
    return pulses;
}

} // namespace

LeadSheet readAbc(const std::string& abc)
{
    const std::string tidy = tidied(abc);
    const Metre metre = metreOf(tidy);
    const MidiFile midi = compiled(tidy, metre);

    music::Melody melody;
    for (const MidiFile::Note& note : notesOn(MelodyChannel, midi)) {
        const double start = midi.secondsAt(note.start);
        melody.notes.push_back({start, midi.secondsAt(note.end) - start, note.key});
    }
    if (melody.notes.empty())
        throw std::runtime_error("bad tune: it has no notes");
    // Taken from the end of the track and not from the last note, so a closing rest counts towards
    // the length.
    melody.seconds = midi.secondsAt(endOf(midi));
    return {melody, metre.gait, pulsesOf(midi, metre)};
}

} // namespace studio::sound

studio::music::Melody studio::music::melodyOf(const std::string& abc)
{
    return sound::readAbc(abc).melody;
}
