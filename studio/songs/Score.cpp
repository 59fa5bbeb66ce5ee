/*
 * Times a song: its written notes and words become one list of sung lines, from which the music's
 * accents and the lyric text follow. timingOf gets the notes of the whole melody and hands them to
 * the syllables one by one, after skipping those of the introduction. positionFor and
 * startOfPosition convert between seconds and lyric positions.
 */
#include "studio/songs/Score.h"

#include "platform/data/Strings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace studio::songs {
namespace {

using platform::replaceAll;
using platform::split;

constexpr double lyricUnit = 0.505;
/// A line may come up this long after its first note; all others come up a little before it.
constexpr double latestLine = 0.04;
/// How long the last line stays once it has been sung.
constexpr double afterglow = 1;
constexpr double titleTime = 0.5;

std::string abcOf(const Score& score)
{
    std::string abc = score.fields + "\n" + score.introduction + "\n";
    for (const Phrase& line : score.lines)
        abc += line.notes + "\n";
    return abc + score.ending;
}

/// What is quoted is a chord. No score ties notes.
std::size_t noteCount(const std::string& abc)
{
    // Counts the letters A to G outside quotes, in either case, so octaves, lengths and rests do
    // not matter: "G"G2 a z B gives 3.
    std::size_t count = 0;
    bool inChord = false;
    for (const char sign : platform::upper(abc)) {
        inChord ^= sign == '"';
        count += !inChord && sign >= 'A' && sign <= 'G';
    }
    return count;
}

std::vector<std::string> syllablesOf(std::string words)
{
    std::erase_if(words, [](char sign) { return platform::contains(",.!?-", {&sign, 1}); });
    return split(replaceAll(words, "/", " "), " ");
}

/// The player takes half seconds for positions, so a line's start is not the time at which it is sung.
std::string triple(const std::string& text, double start, double end)
{
    // The end is moved along with the start, so that the line stays up for the right time. A line
    // from 5.0 s to 7.0 s gets position 10, which begins at 4.7975 s, so it is written as 5.0 to
    // 7.2025.
    const int position = positionFor(start);
    const double written = position / 2.0;
    return std::to_string(written) + "$" + std::to_string(written + end - startOfPosition(position)) + "$" + text + "$";
}

} // namespace

const Score& scoreOf(const std::string& key)
{
    const auto score = std::ranges::find(scores(), key, &Score::key);
    if (score == scores().end())
        throw std::invalid_argument("there is no score of " + key);
    return *score;
}

Timing timingOf(const Score& score)
{
    const music::Melody melody = music::melodyOf(abcOf(score));
    Timing timing{.seconds = melody.seconds};
    std::size_t note = noteCount(score.introduction);
    for (const Phrase& phrase : score.lines) {
        SungLine& line = timing.lines.emplace_back(SungLine{.text = replaceAll(phrase.words, "/", "")});
        for (const std::string& syllable : syllablesOf(phrase.words))
            line.syllables.push_back({syllable, melody.notes.at(note++)});
        if (line.syllables.size() != noteCount(phrase.notes))
            throw std::invalid_argument(score.key + ": \"" + phrase.words + "\" does not fit its notes");
    }
    // Together with the count for each phrase, this keeps the syllables on their own notes; a
    // single note too many would shift the lines after it.
    if (note + noteCount(score.ending) != melody.notes.size())
        throw std::invalid_argument(score.key + ": the notes that are played are not those that are written");
    return timing;
}

Sound musicOf(const Score& score)
{
    Sound song = tune(abcOf(score), {.lead = score.lead, .style = score.style, .foreground = true}).quieter(3);
    for (const SungLine& line : timingOf(score).lines)
        for (const Syllable& syllable : line.syllables)
            if (const auto accent = score.accents.find(syllable.text); accent != score.accents.end())
                song = song.with(accent->second, syllable.note.start);
    return song.with(voice(score.title), titleTime);
}

std::string lyricsOf(const Timing& timing)
{
    std::string lyrics;
    for (const SungLine& line : timing.lines)
        lyrics += triple(line.text, line.start(), line.end());
    // The blank line takes the last words off a second after they are sung. It needs at least one
    // sung line before it.
    return lyrics + triple(" ", timing.lines.back().end() + afterglow, timing.seconds);
}

int positionFor(double seconds)
{
    // A note at 4.76 s gives 4.80 / 0.505, about 9.505, and so position 10, which begins at 4.7975
    // s, just within the 0.04 s allowed.
    return int(std::lround((seconds + latestLine) / lyricUnit));
}

double startOfPosition(int position)
{
    return (position - 0.5) * lyricUnit;
}

} // namespace studio::songs
