#include "studio/kit/sound/check/SoundCheck.h"

#include "studio/kit/sound/check/Recogniser.h"
#include "studio/kit/sound/music/LeadSheet.h"
#include "studio/kit/sound/signal/Level.h"
#include "studio/kit/sound/signal/SoundFile.h"
#include "studio/kit/sound/voice/Booth.h"

#include <algorithm>
#include <cmath>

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

std::vector<std::string> faultsOfLevel(const Wave& wave, bool isTune)
{
    constexpr double LatestStart = 0.06;
    std::vector<std::string> faults;
    if (wave.peak() >= 1)
        faults.push_back("clips");
    if (const double level = loudness(wave); level > VoiceLevel + 3 || level < MusicLevel - 8)
        faults.push_back("has a loudness of " + std::to_string(std::lround(level)) + " dB");
    if (!isTune && wave.seconds() - wave.trimmedStart().seconds() > LatestStart)
        faults.push_back("starts with silence");
    return faults;
}

/// Lines that the recogniser has to tell from each other.
class Quiz {
public:
    void add(const SoundOrder& order, const Speech& line, const std::string& pronunciation, const Wave& wave)
    {
        // The recogniser knows only grown people, so small and big speakers are brought to the narrator's size.
        const double semitones = smallnessOf(Speaker::Narrator) - smallnessOf(line.speaker);
        m_takes.push_back({pronunciation, wave.resampled(intervalOf(semitones))});
        m_files.push_back(order.file);
        m_words.emplace(pronunciation, line.words);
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

} // namespace

SoundFindings checkSounds(const std::vector<SoundOrder>& orders)
{
    SoundFindings findings;
    const Recogniser recogniser;
    Quiz letters, words;
    for (const SoundOrder& order : orders) {
        const Wave wave = readWave(order.file);
        const auto note = [&](const std::vector<std::string>& faults) {
            for (const std::string& fault : faults)
                findings.faults.push_back(order.file.string() + ' ' + fault);
        };
        const auto* score = std::get_if<Score>(&order.sound.description().kind);
        note(faultsOfLevel(wave, score != nullptr));
        if (score && score->arrangement.loop) {
            note(faultsOfLoop(*score, wave));
            ++findings.loops;
        }
        if (const auto* line = std::get_if<Speech>(&order.sound.description().kind))
            if (const auto pronunciation = recogniser.pronunciationOf(line->words))
                (namesLetter(*line) ? letters : words).add(order, *line, *pronunciation, wave);
    }
    letters.mark(recogniser, findings);
    words.mark(recogniser, findings);
    return findings;
}

} // namespace studio
