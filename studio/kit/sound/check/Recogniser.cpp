/*
 * Runs PocketSphinx on recordings and reads back what it understood, in one of two ways: picking
 * from a grammar built of the given lines, or searching freely with the full language model. Both
 * go through the same batch run, which puts a fixed spoken opening before each take and returns
 * one answer per take. Pronunciations come from the recogniser's own dictionary, which the
 * constructor loads before anything else, and each word's phones are joined into one made-up word,
 * so that words with the same phones become equal.
 */
#include "studio/kit/sound/check/Recogniser.h"

#include "studio/kit/Files.h"
#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/signal/Level.h"
#include "studio/kit/sound/voice/Booth.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace studio::sound {
namespace {

constexpr const char* Model = "/usr/share/pocketsphinx/model/en-us/";
constexpr const char* Packages = "pocketsphinx and pocketsphinx-en-us";

std::string lowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// "b ax0 n ae1" becomes "B_AH_N_AE", which serves the recogniser as a word.
std::string wordOfPhones(const std::string& phones)
{
    // Stress digits are dropped and the schwa AX becomes AH, since the dictionary's phones have
    // neither. Its own entries, already in capitals, pass through with only their spaces changed.
    std::string word;
    for (unsigned char c : std::regex_replace(phones, std::regex("ax"), "ah"))
        if (!std::isdigit(c))
            word += c == ' ' ? '_' : static_cast<char>(std::toupper(c));
    return word;
}

/// 16-bit samples at 16 kHz, with silence around them.
std::string rawOf(const Wave& wave)
{
    constexpr double Margin = 0.15;
    // The wave starts at 0.15 s, and the empty one added at its length plus 0.3 s only stretches
    // the result: a take of 1 s becomes 1.3 s.
    const Wave padded = Wave().add(wave, Margin).add({}, wave.seconds() + 2 * Margin);
    std::string bytes;
    for (float sample : padded.resampled(SampleRate / 16000.0).samples) {
        // Without the clamp a sample well above 1 would not fit 16 bits. The low byte goes first:
        // 0.5 gives 16383, or 0x3FFF, stored as FF 3F.
        const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
        bytes += {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    return bytes;
}

// For the lines "B_IY" and "S_IY" the grammar allows the opening followed by (B_IY | S_IY), and
// the dictionary spells B_IY as "B IY", which undoes the joining.
void writeGrammar(const Workbench& bench, const std::string& opening, const std::set<std::string>& lines)
{
    std::string choices, dictionary;
    for (const std::string& line : lines)
        choices += (choices.empty() ? "" : " | ") + line;

    std::set<std::string> known{"|"};
    std::istringstream words(opening + ' ' + choices);
    for (std::string word; words >> word;) {
        std::string phones = word;
        std::ranges::replace(phones, '_', ' ');
        if (known.insert(word).second)
            dictionary += word + ' ' + phones + '\n';
    }
    bench.write("grammar", "#JSGF V1.0;\ngrammar lines;\npublic <line> = " + opening + " (" + choices + ");\n");
    bench.write("dictionary", dictionary);
}

} // namespace

Recogniser::Recogniser()
{
    std::istringstream dictionary(readFile(std::string(Model) + "cmudict-en-us.dict"));
    for (std::string word, phones; dictionary >> word >> std::ws && std::getline(dictionary, phones);)
        m_phonesOfWord[word] = phones;

    std::istringstream numbers("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                               "fifteen sixteen seventeen eighteen nineteen twenty");
    int number = 0;
    for (std::string word; numbers >> word; ++number)
        m_phonesOfWord[std::to_string(number)] = m_phonesOfWord.at(word);

    const Speech opening{"Now you can see the red ball.", Speaker::Narrator};
    m_openingLine = opening.words;
    // The dictionary must be filled by now: the opening's pronunciation is looked up in it, and
    // each of its words has to be there.
    m_opening = {*pronunciationOf(opening.words), levelled(Booth().say(opening), VoiceLevel)};
}

std::optional<std::string> Recogniser::pronunciationOf(const std::string& line) const
{
    static const std::regex token(R"(\{([a-z])\}|\[([^\]]+)\]|[a-z0-9']+)");
    const std::string text = lowerCase(line);
    std::string pronunciation;
    for (std::sregex_iterator match(text.begin(), text.end(), token), end; match != end; ++match) {
        // A letter is looked up with a full stop, as the dictionary lists letter names: "a." is
        // EY, where "a" may be the article. So "{B} is [b iy1]" becomes "B_IY IH_Z B_IY".
        const std::string word = match->length(1) > 0 ? match->str(1) + '.' : match->str();
        if (match->length(2) == 0 && !m_phonesOfWord.contains(word))
            return std::nullopt;
        const std::string phones = match->length(2) > 0 ? match->str(2) : m_phonesOfWord.at(word);
        pronunciation += (pronunciation.empty() ? "" : " ") + wordOfPhones(phones);
    }
    return pronunciation.empty() ? std::nullopt : std::optional(pronunciation);
}

Words Recogniser::wordsOf(const std::string& line) const
{
    static const std::regex token(R"(\{([a-z])\}|[a-z0-9']+)");
    const std::string text = lowerCase(line);
    Words words;
    for (std::sregex_iterator match(text.begin(), text.end(), token), end; match != end; ++match)
        words.push_back(match->length(1) > 0 ? match->str(1) : match->str());
    return words;
}

bool Recogniser::soundAlike(const std::string& word, const std::string& other) const
{
    if (word == other)
        return true;
    // The dictionary numbers the second and later pronunciations of a word: "read(2)".
    const auto phonesOf = [this](const std::string& name) {
        // Up to four pronunciations are gathered, and one in common is enough: "read" matches
        // "red" through R EH D. A word that the dictionary lacks yields an empty set and so
        // matches only itself.
        std::set<std::string> all;
        for (int variant = 1; variant < 5; ++variant)
            if (const auto found =
                    m_phonesOfWord.find(variant == 1 ? name : name + '(' + std::to_string(variant) + ')');
                found != m_phonesOfWord.end())
                all.insert(found->second);
        return all;
    };
    const std::set<std::string> mine = phonesOf(word), theirs = phonesOf(other);
    return std::ranges::any_of(mine, [&](const std::string& phones) { return theirs.contains(phones); });
}

std::vector<std::string> Recogniser::run(const Workbench& bench, const std::vector<Wave>& takes,
                                         const std::vector<std::string>& search) const
{
    const std::string opening = rawOf(m_opening.wave);
    std::string list;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        bench.write(std::to_string(i) + ".raw", opening + rawOf(takes[i]));
        list += std::to_string(i) + '\n';
    }
    bench.write("list", list);
    // The file names are relative, since the workbench runs the program in its own folder. The
    // dither adds noise, and the fixed seed makes it the same noise on every run.
    std::vector<std::string> arguments{"-hmm",
                                       std::string(Model) + "en-us",
                                       "-ctl",
                                       "list",
                                       "-adcin",
                                       "yes",
                                       "-cepdir",
                                       ".",
                                       "-cepext",
                                       ".raw",
                                       "-dither",
                                       "yes",
                                       "-seed",
                                       "1",
                                       "-remove_silence",
                                       "no",
                                       "-hyp",
                                       "heard",
                                       "-logfn",
                                       "log"};
    arguments.insert(arguments.end(), search.begin(), search.end());
    bench.run("pocketsphinx_batch", arguments, Packages);

    // Each line reads "WORDS (take score)".
    std::vector<std::string> heard;
    std::istringstream answers(bench.read("heard"));
    // The last " (" starts the take's name and score, so "B_IY IH_Z (0 -1234)" leaves "B_IY IH_Z".
    for (std::string answer; std::getline(answers, answer);)
        heard.push_back(answer.substr(0, answer.rfind(" (")));
    // Callers match answers to takes by position, so there must be one for each take, empty if
    // need be.
    heard.resize(takes.size());
    return heard;
}

std::vector<Words> Recogniser::transcribe(const std::vector<Wave>& takes) const
{
    const Workbench bench;
    std::vector<Words> heard;
    // Each take is measured by its own mean, so that what it is heard as does not hang on the takes before it.
    const std::vector<std::string> search{"-lm",   std::string(Model) + "en-us.lm.bin",
                                          "-dict", std::string(Model) + "cmudict-en-us.dict",
                                          "-cmn",  "batch"};
    for (const std::string& answer : run(bench, takes, search)) {
        std::istringstream words(answer);
        heard.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return heard;
}

std::vector<std::string> Recogniser::hear(const std::vector<Take>& takes) const
{
    // Without takes the grammar would have no lines to choose from.
    if (takes.empty())
        return {};
    const Workbench bench;
    std::set<std::string> lines;
    std::vector<Wave> waves;
    for (const Take& take : takes) {
        lines.insert(take.pronunciation);
        waves.push_back(take.wave);
    }
    writeGrammar(bench, m_opening.pronunciation, lines);
    // Each take is matched against the lines of all takes. The answer begins with the opening,
    // which is then cut off together with the space after it; an empty answer stays empty.
    std::vector<std::string> heard = run(bench, waves, {"-dict", "dictionary", "-jsgf", "grammar", "-bestpath", "no"});
    // The grammar has the opening heard as it is.
    for (std::string& answer : heard)
        answer.erase(0, std::min(answer.size(), m_opening.pronunciation.size() + 1));
    return heard;
}

} // namespace studio::sound
