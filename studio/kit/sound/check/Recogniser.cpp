#include "studio/kit/sound/check/Recogniser.h"

#include "studio/kit/Files.h"
#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/signal/Level.h"
#include "studio/kit/sound/voice/Booth.h"

#include <algorithm>
#include <cstdint>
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
    const Wave padded = Wave().add(wave, Margin).add({}, wave.seconds() + 2 * Margin);
    std::string bytes;
    for (float sample : padded.resampled(SampleRate / 16000.0).samples) {
        const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
        bytes += {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    return bytes;
}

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
    m_opening = {*pronunciationOf(opening.words), levelled(Booth().say(opening), VoiceLevel)};
}

std::optional<std::string> Recogniser::pronunciationOf(const std::string& line) const
{
    static const std::regex token(R"(\{([a-z])\}|\[([^\]]+)\]|[a-z0-9']+)");
    const std::string text = lowerCase(line);
    std::string pronunciation;
    for (std::sregex_iterator match(text.begin(), text.end(), token), end; match != end; ++match) {
        const std::string word = match->length(1) > 0 ? match->str(1) + '.' : match->str();
        if (match->length(2) == 0 && !m_phonesOfWord.contains(word))
            return std::nullopt;
        const std::string phones = match->length(2) > 0 ? match->str(2) : m_phonesOfWord.at(word);
        pronunciation += (pronunciation.empty() ? "" : " ") + wordOfPhones(phones);
    }
    return pronunciation.empty() ? std::nullopt : std::optional(pronunciation);
}

std::vector<std::string> Recogniser::hear(const std::vector<Take>& takes) const
{
    if (takes.empty())
        return {};
    const Workbench bench;
    const std::string opening = rawOf(m_opening.wave);
    std::set<std::string> lines;
    std::string list;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        lines.insert(takes[i].pronunciation);
        bench.write(std::to_string(i) + ".raw", opening + rawOf(takes[i].wave));
        list += std::to_string(i) + '\n';
    }
    bench.write("list", list);
    writeGrammar(bench, m_opening.pronunciation, lines);
    bench.run("pocketsphinx_batch",
              {"-hmm",
               std::string(Model) + "en-us",
               "-dict",
               "dictionary",
               "-jsgf",
               "grammar",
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
               "-bestpath",
               "no",
               "-hyp",
               "heard",
               "-logfn",
               "log"},
              Packages);

    // Each line reads "OPENING WORDS (take score)".
    std::vector<std::string> heard;
    std::istringstream answers(bench.read("heard"));
    for (std::string answer; std::getline(answers, answer);)
        heard.push_back(answer.substr(0, answer.rfind(" (")).erase(0, m_opening.pronunciation.size() + 1));
    heard.resize(takes.size());
    return heard;
}

} // namespace studio::sound
