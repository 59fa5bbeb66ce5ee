/*
 * Turns a lead sheet into a finished wave by writing out a part for each player and mixing what
 * the orchestra makes of them. The style selects a groove, whose pattern strings are read one
 * character per pulse, in the string that fits the gait. Chords, bass and pad share
 * `accompaniment`, drums go through `drumming`, and the melody through `leadLine`. `perform`
 * transposes the pitched parts, sets each part's level against the lead, and finally either wraps
 * the sum into a loop or fits it to the tune's length.
 */
#include "studio/kit/sound/music/Band.h"

#include "studio/kit/sound/signal/Level.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string_view>

namespace studio::sound {
namespace {

/// What a player does on each eighth note, for each gait. '.' rests and '-' holds.
/// Chords: 'x' strikes all notes, and '1' to '4' one of them, from below. Bass: 'r' is the root and 'f' the fifth.
/// Drums: see `drumFor`.
using Pattern = std::array<std::string_view, 3>;

// The strings of a pattern stand in the order of `Gait`, which `stepAt` uses as an index. The
// patterns in `drums` are layers that sound together, and an empty list means no drums.
struct Groove {
    Instrument chordPlayer;
    Pattern chords;
    Instrument bassPlayer;
    Pattern bass;
    std::vector<Pattern> drums;
    /// Strings hold each chord softly.
    bool pad = false;
};

// Solo has no groove and ends in the throw, so `perform` tests for it before calling.
Groove grooveOf(Style style)
{
    using enum Instrument;
    // clang-format off
    switch (style) {
    case Style::Bouncy:
        return {Piano, {"..x...x.", "..x.x.", "..x..x"}, Bass, {"r-..f-..", "r--...", "r-.f-."},
                {{"k.c.k.c.", "k.c.c.", "k..c.."}, {"hhhhhhhh", "h.hhh.", "h.hh.h"}}};
    case Style::Folk:
        return {SteelGuitar, {"x-xx-xx-", "x-xxx-", "x-xx-x"}, Bass, {"r--.f--.", "r----.", "r--f--"},
                {{"k.t.k.t.", "k...t.", "k..t.."}, {"mmmmmmmm", "mmmmmm", "mmmmmm"}}};
    case Style::March:
        return {FrenchHorn, {"..x...x.", "..x.x.", "..x..x"}, Tuba, {"r...f...", "r-....", "r..f.."},
                {{"k...k...", "k.....", "k..k.."}, {"..s..sss", "..sss.", "s.ssss"}}};
    case Style::Island:
        return {Marimba, {".x.x.xx.", ".x.xx.", ".xx.xx"}, Bass, {"r--f--r.", "r--f-.", "r-.f-r"},
                {{"g..bg.bb", "g..bgb", "g.bgbb"}, {"mmmmmmmm", "mmmmmm", "mmmmmm"}}};
    case Style::Gentle:
        return {Guitar, {"13234323", "132432", "123432"}, Bass, {"r---f---", "r-----", "r--f--"},
                {{"..m...m.", "..m.m.", "...m.."}}, true};
    case Style::Lullaby:
        return {Harp, {"1-3-4-3-", "1-3-4-", "123432"}, Harp, {"r-------", "r-----", "r-----"}, {}, true};
    case Style::Sneaky:
        return {Pizzicato, {"..x...x.", "..x.x.", "..x..x"}, Bassoon, {"r...f...", "r.....", "r..f.."},
                {{"..w...ww", "..w.w.", "...w.w"}}};
    case Style::Solo:
        break;
    }
    // clang-format on
    throw std::logic_error("this style has no accompaniment");
}

PlayedNote drumFor(char step, const Pulse& pulse)
{
    constexpr int SideStick = 37;
    const auto key = [](Drum drum) { return static_cast<int>(drum); };
    static const std::map<char, std::pair<int, int>> keyAndVelocity{
        {'k', {key(Drum::Kick), 80}},  {'s', {key(Drum::Snare), 62}},   {'c', {SideStick, 78}},
        {'h', {key(Drum::HiHat), 62}}, {'m', {key(Drum::Maracas), 60}}, {'t', {key(Drum::Tambourine), 62}},
        {'g', {key(Drum::Conga), 80}}, {'b', {key(Drum::Bongo), 72}},   {'w', {key(Drum::WoodBlock), 70}},
    };
    // A letter missing from the map makes `at` throw, so a new drum letter needs an entry here.
    // Strokes on odd eighths are 14 softer: a kick is 80 on the beat and 66 off it.
    const auto [midi, velocity] = keyAndVelocity.at(step);
    return {pulse.start, pulse.length, midi, pulse.count % 2 == 0 ? velocity : velocity - 14};
}

/// The same note in the octave that starts at `lowest`.
int foldedAbove(int lowest, int midi)
{
    // The remainder of a negative number is negative in C++, hence the second step. For lowest 52,
    // key 48 gives -4, then 8, and so 60. The result lies between `lowest` and 11 above it.
    return lowest + ((midi - lowest) % 12 + 12) % 12;
}

/// The chord's notes close together below the melody, so that they move little from chord to chord.
std::vector<int> voicingOf(const Pulse& pulse)
{
    constexpr int Lowest = 52;
    std::vector<int> notes;
    for (int midi : pulse.chord)
        notes.push_back(foldedAbove(Lowest, midi));
    // Digits in a pattern count from below, so the order must be by pitch. A C chord of 60, 64, 67
    // folds to 60, 52, 55 and sorts to 52, 55, 60, which makes '1' the E and not the root.
    std::ranges::sort(notes);
    return notes;
}

std::vector<int> notesFor(char step, const Pulse& pulse, bool newChord)
{
    constexpr int LowestBass = 38;
    const std::vector<int> voicing = voicingOf(pulse);
    if (step == 'x')
        return voicing;
    if (step == 'r' || step == 'f') {
        // A new chord is given its bass note first, even on an 'f', so that the change is heard.
        // The fifth is the third entry of the chord as it was read, not of the sorted voicing, and
        // a chord of two notes falls back on the bass.
        const bool fifth = step == 'f' && !newChord && pulse.chord.size() > 2;
        return {foldedAbove(LowestBass, fifth ? pulse.chord[2] : pulse.bass)};
    }
    const std::size_t index = step - '1';
    // Digits beyond the chord's size go on an octave higher: '4' on a triad has index 3 and gives
    // the lowest note plus 12. The chord must not be empty, which `stepAt` ensures by resting
    // until there is one.
    return {voicing[index % voicing.size()] + 12 * static_cast<int>(index / voicing.size())};
}

char stepAt(const Pulse& pulse, const Pattern& pattern, Gait gait)
{
    const std::string_view steps = pattern[static_cast<std::size_t>(gait)];
    // Upbeats and pulses before the first chord rest, for drums as well. The test for a negative
    // count must come first, as the remainder is taken with an unsigned size. Patterns repeat when
    // the count runs past them, so in 2/4 an even pattern covers two bars.
    return pulse.count < 0 || pulse.chord.empty() ? '.' : steps[pulse.count % steps.size()];
}

std::vector<PlayedNote> accompaniment(const LeadSheet& sheet, const Pattern& pattern)
{
    std::vector<PlayedNote> notes;
    std::size_t held = 0; // the first of the notes that still sound
    const Pulse* struck = nullptr;
    char lastStroke = '.';
    for (const Pulse& pulse : sheet.pulses) {
        char step = stepAt(pulse, pattern, sheet.gait);
        const bool newChord = !struck || struck->chord != pulse.chord;
        // A note held into a new chord would clash with it, so the last stroke is repeated with
        // the new notes instead. With "r---" and a change on the third eighth, the bass strikes
        // again there.
        if (step == '-' && newChord)
            step = lastStroke;
        if (step == '-') {
            // Holding lengthens each note of the latest stroke by a whole pulse, so a note held
            // once lasts 1.95 pulses. After a rest `held` equals the size and nothing is
            // lengthened.
            for (std::size_t i = held; i < notes.size(); ++i)
                notes[i].length += pulse.length;
            continue;
        }
        // This comes before the test for a rest, so that a rest also lets go of the notes before
        // it.
        held = notes.size();
        lastStroke = step;
        if (step == '.')
            continue;
        for (int midi : notesFor(step, pulse, newChord))
            notes.push_back({pulse.start, pulse.length * 0.95, midi, pulse.count % 2 == 0 ? 78 : 68});
        struck = &pulse;
    }
    return notes;
}

std::vector<PlayedNote> drumming(const LeadSheet& sheet, const std::vector<Pattern>& patterns)
{
    std::vector<PlayedNote> notes;
    for (const Pattern& pattern : patterns)
        for (const Pulse& pulse : sheet.pulses)
            if (const char step = stepAt(pulse, pattern, sheet.gait); step != '.')
                notes.push_back(drumFor(step, pulse));
    return notes;
}

/// Melodies are written from middle C upwards, and some instruments are at home an octave away.
int octaveShiftOf(Instrument lead)
{
    using enum Instrument;
    const auto among = [lead](std::initializer_list<Instrument> group) { return std::ranges::count(group, lead) > 0; };
    if (among({Bass, Cello, Timpani, Trombone, Tuba, Bassoon}))
        return -12;
    return among({Celesta, Glockenspiel, MusicBox, Xylophone, Piccolo, Flute, Recorder, Whistle, Ocarina}) ? 12 : 0;
}

std::vector<PlayedNote> leadLine(const LeadSheet& sheet, Instrument lead)
{
    constexpr double Breath = 0.03;
    std::vector<PlayedNote> notes;
    for (const music::TimedNote& note : sheet.melody.notes) {
        const bool quick = note.length < 0.3;
        // The small gap keeps repeated notes apart. Below 0.06 seconds half the length is used
        // instead, so a note of 0.04 keeps 0.02 and does not vanish.
        notes.push_back({note.start, std::max(note.length - Breath, note.length / 2), note.midi + octaveShiftOf(lead),
                         quick ? 86 : 94});
    }
    return notes;
}

/// Cut to its length, with what rings on laid over its start.
Wave looped(const Wave& wave, double seconds)
{
    Wave loop{std::vector<float>(samplesIn(seconds))};
    // In a loop of 2 seconds, a tail sample at 2.5 is added at 0.5, where it would still be
    // ringing on the next time round. The length must come to at least one sample, or the
    // remainder has no divisor.
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += wave.samples[i];
    return loop;
}

} // namespace

Wave perform(const LeadSheet& sheet, const Arrangement& arrangement, Orchestra& orchestra)
{
    // In decibels against the lead.
    constexpr double ChordLevel = -7, BassLevel = -6, PadLevel = -16, DrumLevel = -12;

    Wave whole;
    const auto join = [&](Instrument instrument, std::vector<PlayedNote> notes, double level) {
        // The notes are passed by value, so this moves a copy. Drums do not go through `join`,
        // because their keys name drums and transposing would swap the instruments.
        for (PlayedNote& note : notes)
            note.midi += arrangement.transpose;
        whole.add(levelled(orchestra.play(instrument, notes), level));
    };
    join(arrangement.lead, leadLine(sheet, arrangement.lead), 0);
    if (arrangement.style != Style::Solo) {
        const Groove groove = grooveOf(arrangement.style);
        join(groove.chordPlayer, accompaniment(sheet, groove.chords), ChordLevel);
        join(groove.bassPlayer, accompaniment(sheet, groove.bass), BassLevel);
        if (groove.pad)
            join(Instrument::Strings, accompaniment(sheet, {"x-------", "x-----", "x-----"}), PadLevel);
        whole.add(levelled(orchestra.play(DrumKit, drumming(sheet, groove.drums)), DrumLevel));
    }

    if (arrangement.loop)
        return looped(whole, sheet.melody.seconds);
    // The silent end is cut first. Adding an empty wave at the tune's length then keeps a result
    // that ended early from being shorter than the tune.
    return whole.trimmedEnd().add({}, sheet.melody.seconds);
}

} // namespace studio::sound
