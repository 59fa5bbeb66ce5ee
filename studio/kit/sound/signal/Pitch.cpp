/*
 * Tracks the pitch of a voice and lays its periods out again at other spacings. `PitchTrack`
 * compares the wave with itself at a range of lags every `Hop` samples and smooths the answers
 * with a median. `retuned` has `marksOf` place one mark per period with the help of that track,
 * then overlaps windowed pieces cut around the marks. The track must come from the same speech, as
 * both are read at the same times.
 */
#include "studio/kit/sound/signal/Pitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace studio::sound {
namespace {

// Five milliseconds: the spacing of the pitch track, and of the marks where there is no pitch.
constexpr int Hop = SampleRate / 200;

/// Zero outside the wave.
double sampleAt(const Wave& wave, int index)
{
    return index >= 0 && index < std::ssize(wave.samples) ? wave.samples[index] : 0;
}

/// From -1 to 1: how much the passages around two places are alike.
double likeness(const Wave& wave, int here, int there, int reach, int stride)
{
    // The small starting powers keep silence at a likeness of 0, where the division would
    // otherwise be 0 / 0.
    double product = 0, powerHere = 1e-7, powerThere = 1e-7;
    for (int offset = -reach; offset <= reach; offset += stride) {
        const double a = sampleAt(wave, here + offset), b = sampleAt(wave, there + offset);
        product += a * b;
        powerHere += a * a;
        powerThere += b * b;
    }
    return product / std::sqrt(powerHere * powerThere);
}

/// The pitch around one place, or 0.
double hertzAround(const Wave& smooth, int place, int shortest, int longest)
{
    constexpr double Pitched = 0.6;
    constexpr double NearlyAsGood = 0.9;

    std::vector<double> scores(longest + 2, 0);
    // The two passages lie on either side of `place`, half a lag each way. One lag more is scored
    // at both ends, so that every candidate below has two neighbours.
    for (int lag = shortest - 1; lag <= longest + 1; ++lag)
        scores[lag] = likeness(smooth, place - lag / 2, place - lag / 2 + lag, longest, std::max(1, shortest / 12));

    // Twice the period fits as well as the period, so the first good peak wins.
    const double enough = std::max(Pitched, std::ranges::max(scores) * NearlyAsGood);
    for (int lag = shortest; lag <= longest; ++lag) {
        const double before = scores[lag - 1], score = scores[lag], after = scores[lag + 1];
        // A parabola through the three scores puts the peak between whole lags. With 0.7, 0.9 and
        // 0.8 around lag 100, the shift is 0.1 / 0.6, giving 100.17. The score beats `before` and
        // is not below `after`, so the divisor is above zero.
        if (score >= enough && score > before && score >= after)
            return SampleRate / (lag + (after - before) / (2 * (2 * score - before - after)));
    }
    return 0;
}

// Of an even number of values it takes the upper middle one, and none at all give 0.
double medianOf(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

template <typename Score>
int bestBetween(int from, int to, Score score)
{
    int best = from;
    double highest = score(from);
    for (int place = from + 1; place <= to; ++place) {
        // Only a higher score replaces the best, so the earliest place wins a tie.
        if (const double value = score(place); value > highest) {
            best = place;
            highest = value;
        }
    }
    return best;
}

/// The middle of one period of the voice, or of a short stretch without pitch.
struct Mark {
    int place;
    double hertz;
};

std::vector<Mark> marksOf(const Wave& speech, const PitchTrack& pitch)
{
    Wave power = speech;
    for (float& sample : power.samples)
        sample *= sample;
    // The smoothed square of the speech swells once with each strong pulse, which gives the marks
    // something to settle on.
    power = power.below(500);
    const auto strength = [&](int place) { return sampleAt(power, place); };

    std::vector<Mark> marks{{0, 0}};
    // Ends with a mark at or past the end of the speech, so the marks inside it have a neighbour
    // on both sides.
    while (marks.back().place < std::ssize(speech.samples)) {
        const Mark last = marks.back();
        const double hertz = pitch.hertzAt(static_cast<double>(last.place + Hop) / SampleRate);
        const int period = hertz > 0 ? static_cast<int>(SampleRate / hertz) : Hop;
        int place = last.place + period;
        if (hertz > 0 && last.hertz > 0) {
            // Following the likeness of periods is smooth, and a slight pull keeps the mark on the voice's pulse.
            place = bestBetween(place - period / 8, place + period / 8,
                                [&](int there) { return likeness(speech, last.place, there, period / 2, 2); });
            const int pulse = bestBetween(place - period / 2, place + period / 2, strength);
            // A pulse 30 samples away moves the mark by 2, and one 10 away not at all, as 10 / 12
            // is 0 in whole numbers.
            place += std::clamp((pulse - place) / 12, -2, 2);
        } else if (hertz > 0) {
            // The first period after a stretch without pitch has no predecessor to resemble, so it
            // goes straight to the strongest pulse.
            place = bestBetween(place - period / 2, place + period / 2, strength);
        }
        marks.push_back({place, hertz});
    }
    return marks;
}

} // namespace

PitchTrack::PitchTrack(const Wave& wave, double lowestHertz, double highestHertz)
{
    const Wave smooth = wave.below(2 * highestHertz);
    std::vector<double> raw;
    for (int place = 0; place < std::ssize(wave.samples); place += Hop)
        raw.push_back(hertzAround(smooth, place, static_cast<int>(SampleRate / highestHertz),
                                  static_cast<int>(SampleRate / lowestHertz)));

    constexpr std::ptrdiff_t Reach = 3;
    // Up to seven values, three on each side, go into each median, so a single wrong octave or gap
    // disappears. The bounds are clipped at both ends of the track.
    for (std::ptrdiff_t i = 0; i < std::ssize(raw); ++i)
        m_hertz.push_back(medianOf(
            {raw.begin() + std::max(i, Reach) - Reach, raw.begin() + std::min(i + Reach + 1, std::ssize(raw))}));
}

double PitchTrack::hertzAt(double seconds) const
{
    // Adding half a hop rounds to the nearest entry.
    const std::size_t index = (samplesIn(seconds) + Hop / 2) / Hop;
    return index < m_hertz.size() ? m_hertz[index] : 0;
}

double PitchTrack::usualHertz() const
{
    std::vector<double> pitched = m_hertz;
    // Places without pitch are left out, or long pauses would pull the median to 0.
    std::erase(pitched, 0.0);
    return medianOf(pitched);
}

Wave retuned(const Wave& speech, const PitchTrack& pitch, const std::function<double(double, double)>& melody)
{
    const std::vector<Mark> marks = marksOf(speech, pitch);
    Wave result{std::vector<float>(speech.samples.size())};
    const int end = static_cast<int>(result.samples.size());

    std::size_t i = 1;
    // `place` runs through the result, and the nearest mark supplies the sound. Raising 100 hertz
    // to 200 uses each period about twice, and halving the pitch skips about every other one, so
    // the pace stays. Fewer than three marks leave silence.
    for (double place = 0; place < end && marks.size() > 2;) {
        while (i + 2 < marks.size() && marks[i].place + marks[i + 1].place < 2 * place)
            ++i;
        const Mark& mark = marks[i];
        const int before = mark.place - marks[i - 1].place, after = marks[i + 1].place - mark.place;
        const int centre = static_cast<int>(std::lround(place));
        for (int offset = std::max(-before, -centre); offset < after && centre + offset < end; ++offset) {
            // The window is 1 at the mark and falls to 0 at its neighbours. At unchanged spacing,
            // overlapping windows add up to 1.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / (offset < 0 ? before : after));
            result.samples[centre + offset] += static_cast<float>(window * sampleAt(speech, mark.place + offset));
        }
        // `melody` must return a pitch above zero, or `place` would not move forward.
        place += mark.hertz > 0 ? SampleRate / melody(place / SampleRate, mark.hertz) : after;
    }
    return result;
}

} // namespace studio::sound
