/*
 * Parses the bytes of a MIDI file into tracks of notes and a map of tempo changes, and converts
 * ticks to seconds. One `Reader` moves through the whole file, so each function must consume
 * exactly the bytes of its part or everything after it is misread. Tempo changes from all tracks
 * go into one map, which `secondsAt` consults.
 */
#include "studio/kit/sound/music/MidiFile.h"

namespace studio::sound {
namespace {

enum Status { NoteOff = 0x80, NoteOn = 0x90, Program = 0xC0, Pressure = 0xD0, System = 0xF0, Meta = 0xFF };
enum MetaKind { EndOfTrack = 0x2F, Tempo = 0x51 };

// Keeps a reference, so the bytes must outlive it. Reading past the end throws through `at`.
class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    void skip(int count) { m_place += count; }
    int peek() const { return static_cast<unsigned char>(m_bytes.at(m_place)); }

    int number(int size = 1)
    {
        int value = 0;
        for (; size > 0; --size, skip(1))
            value = value << 8 | peek();
        return value;
    }

    int variableNumber()
    {
        // Seven bits per byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96
        // = 480.
        int value = 0;
        while (peek() & 0x80)
            value = value << 7 | (number() & 0x7F);
        return value << 7 | number();
    }

private:
    const std::string& m_bytes;
    std::size_t m_place = 0;
};

void readChannelEvent(Reader& reader, int status, int tick, MidiFile::Track& track)
{
    const int kind = status & 0xF0, channel = status & 0x0F;
    const int key = reader.number();
    // Program and pressure events carry one data byte, the other channel events two.
    const int velocity = kind == Program || kind == Pressure ? 0 : reader.number();
    if (kind == NoteOn && velocity > 0) {
        // An end equal to the start marks the note as still open. A later note-off, or a note-on
        // with velocity 0, closes it.
        track.notes.push_back({tick, tick, channel, key, velocity});
    } else if (kind == NoteOn || kind == NoteOff) {
        for (MidiFile::Note& note : track.notes)
            if (note.end == note.start && note.key == key && note.channel == channel)
                note.end = tick;
    }
}

MidiFile::Track readTrack(Reader& reader, std::map<int, double>& tempos)
{
    reader.skip(8);
    MidiFile::Track track;
    for (int status = 0;;) {
        track.end += reader.variableNumber();
        // A byte without the top bit is already data, and the previous status still applies.
        if (reader.peek() & 0x80)
            status = reader.number();
        if (status < System) {
            readChannelEvent(reader, status, track.end, track);
            continue;
        }
        const int kind = status == Meta ? reader.number() : 0;
        const int size = reader.variableNumber();
        if (kind == EndOfTrack)
            return track;
        // The tempo is stored in microseconds per quarter note, so 500000 becomes 0.5 seconds.
        if (kind == Tempo)
            tempos[track.end] = reader.number(3) / 1e6;
        else
            reader.skip(size);
    }
}

} // namespace

MidiFile::MidiFile(const std::string& bytes)
{
    Reader reader(bytes);
    reader.skip(10);
    const int count = reader.number(2);
    ticksPerQuarter = reader.number(2);
    while (std::ssize(tracks) < count)
        tracks.push_back(readTrack(reader, tempos));
}

double MidiFile::secondsAt(int tick) const
{
    double seconds = 0;
    // Runs from the latest tempo change back to the first, adding the stretch under each. With 480
    // ticks to the quarter, 0.5 from tick 0 and 0.25 from 960, tick 1440 gives 0.25 + 1 = 1.25
    // seconds.
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        if (tempo->first < tick) {
            seconds += tempo->second * (tick - tempo->first) / ticksPerQuarter;
            tick = tempo->first;
        }
    }
    return seconds;
}

} // namespace studio::sound
