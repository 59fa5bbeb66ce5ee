#include "studio/kit/sound/check/SoundCheck.h"

#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/check/Recogniser.h"
#include "studio/kit/sound/music/LeadSheet.h"
#include "studio/kit/sound/signal/Level.h"
#include "studio/kit/sound/signal/SoundFile.h"
#include "studio/kit/sound/voice/Booth.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <set>
#include <span>

namespace studio {
namespace {

using namespace sound;

/// The step from the last sample to the first, against the largest step elsewhere in the 50 ms around it.
double seamOf(const Wave& loop)
{
    const std::vector<float>& samples = loop.samples;
    const std::size_t last = samples.size() - 1;
    float largest = 0.005f;
    for (std::size_t i = 0; i < std::min(samplesIn(0.025), last); ++i)
        largest = std::max(
            {largest, std::abs(samples[i + 1] - samples[i]), std::abs(samples[last - i] - samples[last - i - 1])});
    return std::abs(samples.front() - samples.back()) / largest;
}

std::vector<std::string> faultsOfLoop(const Score& score, const Wave& wave)
{
    constexpr double ShortestSeconds = 20;
    std::vector<std::string> faults;
    if (wave.samples.size() != samplesIn(readAbc(score.abc).melody.seconds))
        faults.push_back("does not end with its last bar");
    if (wave.seconds() < ShortestSeconds)
        faults.push_back("loops after only " + std::to_string(std::lround(wave.seconds())) + " s");
    if (seamOf(wave) > 2)
        faults.push_back("clicks where it loops");
    return faults;
}

/// A tune may open with a rest, and a scene's soundtrack waits for its first cue.
bool mayStartLate(const Sound& sound)
{
    const auto& kind = sound.description().kind;
    if (const auto* pair = std::get_if<Pair>(&kind))
        return mayStartLate(pair->first);
    return std::holds_alternative<Score>(kind) || std::holds_alternative<Silence>(kind);
}

std::vector<std::string> faultsOfLevel(const Sound& sound, const Wave& wave)
{
    constexpr double LatestStart = 0.06;
    std::vector<std::string> faults;
    if (wave.peak() >= 1)
        faults.push_back("clips");
    if (const double level = loudness(wave); level > VoiceLevel + 3 || level < MusicLevel - 8)
        faults.push_back("has a loudness of " + std::to_string(std::lround(level)) + " dB");
    if (!mayStartLate(sound) && wave.seconds() - wave.trimmedStart().seconds() > LatestStart)
        faults.push_back("starts with silence");
    return faults;
}

void measure(const SoundOrder& order, SoundFindings& findings)
{
    const auto note = [&](const std::vector<std::string>& faults) {
        for (const std::string& fault : faults)
            findings.faults.push_back(order.file.string() + ' ' + fault);
    };
    const Wave wave = readWave(order.file);
    note(faultsOfLevel(order.sound, wave));
    if (const auto* score = std::get_if<Score>(&order.sound.description().kind); score && score->arrangement.loop) {
        note(faultsOfLoop(*score, wave));
        ++findings.loops;
    }
}

struct Line {
    Speech speech;
    /// The first file in which it is spoken.
    std::string file;
    /// The line alone, without what that file joins to it.
    std::filesystem::path recording;
};

/// Each different line that is spoken anywhere in these sounds.
std::vector<Line> recordLines(const std::vector<SoundOrder>& orders, const Workbench& bench, int jobs)
{
    std::vector<Line> lines;
    std::vector<SoundOrder> recordings;
    std::set<std::pair<std::string, Speaker>> known;
    for (const SoundOrder& order : orders) {
        for (const Speech& speech : speechIn(order.sound)) {
            if (!known.emplace(speech.words, speech.speaker).second)
                continue;
            lines.push_back({speech, order.file, bench.path(std::to_string(lines.size()) + ".mp3")});
            recordings.push_back({order.recipe, lines.back().recording, voice(speech.words, speech.speaker)});
        }
    }
    renderSounds(recordings, {.jobs = jobs});
    return lines;
}

/// The recogniser knows only grown people, so small and big speakers are brought to the narrator's size.
Wave atNarratorSize(const Wave& wave, Speaker speaker)
{
    return wave.resampled(intervalOf(smallnessOf(Speaker::Narrator) - smallnessOf(speaker)));
}

/// Lines that the recogniser has to tell from each other.
class Quiz {
public:
    void add(const Line& line, const std::string& pronunciation)
    {
        m_takes.push_back({pronunciation, atNarratorSize(readWave(line.recording), line.speech.speaker)});
        m_files.push_back(line.file);
        m_words.emplace(pronunciation, line.speech.words);
    }

    void mark(const Recogniser& recogniser, SoundFindings& findings)
    {
        const std::vector<std::string> heard = recogniser.hear(m_takes);
        findings.lines += heard.size();
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i] != m_takes[i].pronunciation)
                findings.misheard.push_back(m_files[i] + ": \"" + m_words[m_takes[i].pronunciation] + "\" as \"" +
                                            m_words[heard[i]] + '"');
    }

private:
    std::vector<Recogniser::Take> m_takes;
    std::vector<std::string> m_files;
    std::map<std::string, std::string> m_words;
};

bool namesLetter(const Speech& line)
{
    return line.words.size() == 3 && line.words.front() == '{';
}

std::string quoted(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return '"' + text + '"';
}

/// Runs `work` on `jobs` parts of the list at once, each part a span of it, and joins the results in order.
template <class Item, class Work>
auto inParts(const std::vector<Item>& items, int jobs, const Work& work)
{
    using Results = decltype(work(std::span<const Item>()));
    const std::size_t size = (items.size() + std::size_t(std::max(1, jobs)) - 1) / std::size_t(std::max(1, jobs));
    std::vector<std::future<Results>> parts;
    for (std::size_t first = 0; first < items.size(); first += size)
        parts.push_back(std::async(std::launch::async, work,
                                   std::span(items).subspan(first, std::min(size, items.size() - first))));
    Results all;
    for (auto& part : parts)
        std::ranges::move(part.get(), std::back_inserter(all));
    return all;
}

/// Has the voice say each line twice, as it is voiced and plainly, and the recogniser write down what it hears.
void transcribe(const std::vector<Line>& lines, const Recogniser& recogniser, SoundFindings& findings, int jobs)
{
    std::vector<Speech> speeches;
    std::vector<const Line*> scored;
    for (const Line& line : lines)
        // A line that is spelled out has no plain words.
        if (line.speech.words.find('[') == std::string::npos && !recogniser.wordsOf(line.speech.words).empty()) {
            speeches.push_back(line.speech);
            scored.push_back(&line);
        }
    // A line that is read plainly anyway is heard as it is voiced: the synthesiser does not say a line quite the same
    // twice, and the difference would only be noise.
    std::vector<Speech> mended;
    std::ranges::copy_if(speeches, std::back_inserter(mended), &Booth::isMended);
    const auto heardIn = [&](Booth::Reading reading, const std::vector<Speech>& lines) {
        return inParts(lines, jobs, [&recogniser, reading](std::span<const Speech> part) {
            Booth booth(reading);
            booth.record({part.begin(), part.end()});
            std::vector<Wave> takes;
            for (const Speech& speech : part)
                takes.push_back(atNarratorSize(levelled(booth.say(speech), VoiceLevel), speech.speaker));
            return recogniser.transcribe(takes);
        });
    };
    const std::vector<Words> voiced = heardIn(Booth::Reading::Mended, speeches);
    const std::vector<Words> plainlyMended = heardIn(Booth::Reading::Plain, mended);
    std::vector<Words> plain;
    for (std::size_t i = 0, next = 0; i < speeches.size(); ++i)
        plain.push_back(Booth::isMended(speeches[i]) ? plainlyMended[next++] : voiced[i]);

    const Words opening = recogniser.openingWords();
    const auto same = [&recogniser](const std::string& word, const std::string& other) {
        return recogniser.soundAlike(word, other);
    };
    for (std::size_t i = 0; i < scored.size(); ++i) {
        const Words said = recogniser.wordsOf(scored[i]->speech.words);
        const Hearing asVoiced = hearingOf(opening, said, voiced[i], same);
        const Hearing asPlain = hearingOf(opening, said, plain[i], same);
        findings.heardFreely += asVoiced;
        findings.heardPlainly += asPlain;
        if (asVoiced.errors > asPlain.errors)
            findings.worseThanPlain.push_back(scored[i]->file + ": " + quoted(said) + " as " + quoted(voiced[i]) +
                                              ", and plainly as " + quoted(plain[i]));
    }
}

void recognise(const std::vector<Line>& lines, SoundFindings& findings, int jobs)
{
    const Recogniser recogniser;
    transcribe(lines, recogniser, findings, jobs);
    Quiz letters, words;
    for (const Line& line : lines) {
        if (const auto pronunciation = recogniser.pronunciationOf(line.speech.words))
            (namesLetter(line.speech) ? letters : words).add(line, *pronunciation);
        else
            findings.unchecked.push_back(line.file + ": \"" + line.speech.words + '"');
    }
    letters.mark(recogniser, findings);
    words.mark(recogniser, findings);
}

} // namespace

SoundFindings checkSounds(const std::vector<SoundOrder>& orders, int jobs)
{
    SoundFindings findings;
    for (const SoundOrder& order : orders)
        measure(order, findings);
    const Workbench bench;
    recognise(recordLines(orders, bench, jobs), findings, jobs);
    return findings;
}

} // namespace studio
