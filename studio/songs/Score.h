#pragma once

#include "studio/kit/sound/Sound.h"

#include <map>

namespace studio::songs {

/// One line of a song: ABC notation, and words with a syllable for each note. A space or a slash ends a syllable.
struct Phrase {
    std::string notes;
    std::string words;
};

/// The one source of a song's music, its karaoke lines and the timing of its scenes.
struct Score {
    /// The song's key in the catalogue.
    std::string key;
    std::string title;
    /// The ABC fields M, L, Q and K.
    std::string fields;
    Instrument lead;
    Style style;
    /// Played before the first line, and after the last.
    std::string introduction;
    std::string ending;
    std::vector<Phrase> lines;
    /// Heard wherever that word is sung.
    std::map<std::string, Sound> accents = {};
};

const std::vector<Score>& scores();
const Score& scoreOf(const std::string& key);

// Times are in seconds of the music.

struct Syllable {
    /// Without punctuation.
    std::string text;
    music::TimedNote note;
};

struct SungLine {
    std::string text;
    std::vector<Syllable> syllables;

    double start() const { return syllables.front().note.start; }
    double end() const { return syllables.back().note.start + syllables.back().note.length; }
};

struct Timing {
    std::vector<SungLine> lines;
    double seconds = 0;
};

/// Throws where the words and the notes do not match.
Timing timingOf(const Score& score);
Sound musicOf(const Score& score);
/// The lines as the song list holds them.
std::string lyricsOf(const Timing& timing);

/// The player's clock counts lyric positions of 505 ms. This is the last one to begin in time for a note.
int positionFor(double seconds);
double startOfPosition(int position);

} // namespace studio::songs
