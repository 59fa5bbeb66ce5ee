#include "studio/kit/sound/voice/Booth.h"

#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/signal/Pitch.h"
#include "studio/kit/sound/signal/SoundFile.h"
#include "studio/kit/sound/voice/Alphabet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

namespace studio::sound {
namespace {

/// How a speaker differs from the synthesiser's own voice, a calm woman's.
struct Character {
    double pace;
    /// In semitones, for the whole throat: above 0 the speaker is smaller.
    double smallness;
    /// In semitones, for the pitch alone and on top of the smallness.
    double height;
    /// Above 1 the melody of a sentence swings wider.
    double liveliness;
    double wobble = 0;
    double growl = 0;
};

Character characterOf(Speaker speaker)
{
    // clang-format off
    switch (speaker) {
    case Speaker::Narrator:      return {0.84, -1.0,  2.5, 1.5};
    case Speaker::Child:         return {0.86,  3.0,  4.0, 1.7};
    case Speaker::Man:           return {0.88, -2.5, -4.5, 1.6};
    case Speaker::BigMonster:    return {0.80, -4.0, -4.5, 1.8, 0, 0.45};
    case Speaker::RoundMonster:  return {0.84, -2.5,  0.5, 2.2, 0, 0.15};
    case Speaker::WobblyMonster: return {0.80,  1.0,  3.0, 1.6, 0.07};
    case Speaker::LittleMonster: return {0.90,  4.0,  1.5, 2.0, 0, 0.3};
    case Speaker::TinyMonster:   return {0.95,  6.0,  4.5, 1.8};
    case Speaker::BigAnimal:     return {0.82, -3.0, -2.0, 1.8};
    case Speaker::SmallAnimal:   return {0.92,  4.5,  5.5, 1.9};
    case Speaker::Robot:         return {0.85, -1.0, -3.0, 0.0, 0, 0.25};
    }
    // clang-format on
    throw std::logic_error("unknown speaker");
}

Wave inCharacter(const Wave& take, const Character& character)
{
    constexpr double WobbleHertz = 6.5;
    constexpr double GrowlHertz = 38;
    constexpr double WidestSwing = 1.5;

    const PitchTrack pitch(take, 120, 330);
    const double usual = pitch.usualHertz();
    const auto melody = [&](double seconds, double hertz) {
        const double swing = std::clamp(std::pow(hertz / usual, character.liveliness), 1 / WidestSwing, WidestSwing);
        const double wobble = 1 + character.wobble * std::sin(2 * std::numbers::pi * WobbleHertz * seconds);
        return usual * intervalOf(character.height) * swing * wobble;
    };
    const Wave spoken = retuned(take, pitch, melody).resampled(intervalOf(character.smallness));
    // Lifting the consonants keeps words clear on a small loudspeaker.
    return spoken.above(70).add(spoken.band(4500, 0.6), 0, 0.7).trembling(GrowlHertz, character.growl);
}

/// Out of silence the synthesiser starts a D with the hiss of a J, so it says a vowel first, which is then muffled.
constexpr const char* LoneD = "{D}";
constexpr const char* VowelAndD = "[ax0 d iy1]";

/// Leaves only a hum of the first vowel, such as a speaker makes before the tongue lets go.
Wave withHummedStart(Wave take)
{
    constexpr double VowelSeconds = 0.09;
    const Wave hum = take.below(250).times(0.3);
    std::copy_n(hum.samples.begin(), std::min(samplesIn(VowelSeconds), hum.samples.size()), take.samples.begin());
    return take;
}

/// Said alone, D starts with the hiss of a J. Other words that were spelled out here have been heard better plainly.
std::string clearer(const std::string& words)
{
    return words == LoneD ? VowelAndD : words;
}

std::string plainly(const std::string& words)
{
    static const std::regex letter(R"(\{(.)\})");
    return std::regex_replace(words, letter, "$1");
}

/// A letter alone would be over before a child has begun to listen, and drawn out it is heard more clearly. A word
/// drawn out is heard less clearly: "thirteen" becomes "third chain".
double paceOf(const std::string& words)
{
    static const std::regex loneLetter(R"(\{.\}[.!]?)");
    return std::regex_match(words, loneLetter) ? 0.72 : 1;
}

/// Festival's script for one line. Each spelled-out pronunciation enters its lexicon as a made-up word.
std::string scriptFor(const Speech& line, const std::string& file, Booth::Reading reading)
{
    static const std::regex spelledOut(R"(\{(.)\}|\[([a-z01 ]+)\])");
    std::string script, text, rest = reading == Booth::Reading::Plain ? plainly(line.words) : clearer(line.words);
    for (std::smatch match; std::regex_search(rest, match, spelledOut); rest = match.suffix()) {
        const std::optional<std::string> name = match[1].matched ? nameOfLetter(match.str(1)[0]) : std::nullopt;
        if (match[1].matched && !name) {
            text += match.prefix().str() + match.str(1);
            continue;
        }
        const std::string phones = name.value_or(match.str(2));
        std::string word = "aside" + phones;
        std::ranges::replace(word, ' ', 'a');
        std::ranges::replace(word, '0', 'o');
        std::ranges::replace(word, '1', 'i');
        script += "(lex.add.entry (list \"" + word + "\" 'n (lex.syllabify.phstress '(" + phones + "))))\n";
        text += match.prefix().str() + word;
    }
    text += rest;
    std::erase_if(text, [](char c) { return c == '"' || c == '\\'; });

    // The change of size speeds the take up or slows it down, which the synthesiser makes up for in advance.
    const Character character = characterOf(line.speaker);
    const double rate = character.pace * paceOf(line.words) / intervalOf(character.smallness);
    return script + "(say (Utterance Text \"" + text + "\") " + std::to_string(std::lround(rate * 100)) + " \"" + file +
           "\")\n";
}

constexpr const char* Preamble = R"((voice_cmu_us_slt_arctic_hts)
(set! voice_params hts_engine_params)
(define (set_rate utterance)
  (set! hts_engine_params (cons (list "-r" rate) voice_params))
  utterance)
(set! hts_synth_pre_hooks (list set_rate))
(define (say utterance percent file)
  (set! rate (/ percent 100))
  (utt.save.wave (utt.synth utterance) file 'riff))
)";

std::string takeFile(std::size_t index)
{
    return std::to_string(index) + ".wav";
}

} // namespace

bool Booth::isMended(const Speech& line)
{
    return line.words == LoneD || scriptFor(line, "", Reading::Mended) != scriptFor(line, "", Reading::Plain);
}

double smallnessOf(Speaker speaker)
{
    return characterOf(speaker).smallness;
}

void Booth::record(const std::vector<Speech>& lines)
{
    if (lines.empty())
        return;
    std::string script = Preamble;
    for (std::size_t i = 0; i < lines.size(); ++i)
        script += scriptFor(lines[i], takeFile(i), m_reading);

    const Workbench bench;
    bench.write("lines.scm", script);
    bench.run("festival", {"--heap", "1000000", "--batch", "lines.scm"}, "festival and festvox-us-slt-hts");
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_takes[{lines[i].words, lines[i].speaker}] = readWave(bench.path(takeFile(i)));
}

Wave Booth::say(const Speech& line)
{
    const std::pair key{line.words, line.speaker};
    if (!m_takes.contains(key))
        record({line});
    const Wave take = m_takes.at(key).trimmedStart().trimmedEnd();
    const bool hummed = line.words == LoneD && m_reading == Reading::Mended;
    return inCharacter(hummed ? withHummedStart(take) : take, characterOf(line.speaker));
}

} // namespace studio::sound
