/*
 * Provides the arithmetic on mono samples: unit conversions, curves over a wave's length, mixing,
 * envelopes, filters, resampling and trimming. Most operations leave their wave alone and return a
 * new one, so they can be chained; `add` changes its wave in place. Envelopes and filters share
 * `mapped`, which visits the samples in order, and the filters depend on that order because they
 * carry state from one sample to the next.
 */
#include "studio/kit/sound/signal/Wave.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace studio::sound {
namespace {

using std::numbers::pi;

constexpr double FlatSharpness = 0.707;

/// Calls `change(sample, seconds, progress)` for each sample in turn.
template <typename Change>
Wave mapped(Wave wave, Change change)
{
    const auto count = static_cast<double>(wave.samples.size());
    double index = 0;
    for (float& sample : wave.samples) {
        // Progress starts at 0 and stays just below 1, since the last index is one less than the
        // count.
        sample = static_cast<float>(change(sample, index / SampleRate, index / count));
        ++index;
    }
    return wave;
}

struct Bands {
    double low, middle, high;
};

/// A state-variable filter, which stays stable while its frequency sweeps.
Wave filtered(const Wave& wave, const Curve& hertz, double sharpness, double Bands::*output)
{
    const double damping = 1 / sharpness;
    // What the filter remembers between samples; it starts from silence.
    double first = 0, second = 0;
    return mapped(wave, [&](double sample, double, double progress) {
        // The clamp keeps the frequency under half the sample rate, where the tangent would shoot
        // up without bound.
        const double step = std::tan(pi * std::clamp(hertz.at(progress) / SampleRate, 0.0002, 0.45));
        const double high = (sample - (damping + step) * first - second) / (1 + step * (damping + step));
        const double middle = step * high + first;
        const double low = step * middle + second;
        first = step * high + middle;
        second = step * middle + low;
        // Multiplying the middle band by the damping gives it a gain of 1 at its centre, whatever
        // the sharpness.
        return Bands{low, damping * middle, high}.*output;
    });
}

auto louderThan(double level)
{
    return [level](float sample) { return std::abs(sample) > level; };
}

} // namespace

// Negative times count as 0, so the conversion to an unsigned number cannot wrap.
std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * SampleRate));
}

double hertzOf(double midi)
{
    // MIDI key 69 is 440 hertz; key 81, twelve semitones up, is 880.
    return 440 * intervalOf(midi - 69);
}

double intervalOf(double semitones)
{
    return std::exp2(semitones / 12);
}

double gainOf(double decibels)
{
    // These are decibels of amplitude: -20 gives 0.1.
    return std::pow(10, decibels / 20);
}

double Curve::at(double progress) const
{
    // The points are spread evenly over the progress, and at least one must exist. With points 0,
    // 1 and 0, a progress of 0.25 falls at place 0.5 and gives 0.5.
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(m_points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const double next = m_points[std::min(index + 1, m_points.size() - 1)];
    return m_points[index] + (next - m_points[index]) * (place - static_cast<double>(index));
}

Curve Curve::times(double factor) const
{
    Curve curve = *this;
    for (double& point : curve.m_points)
        point *= factor;
    return curve;
}

Curve Curve::wavering(double cycles, const Curve& depth) const
{
    constexpr int Steps = 2000;
    // The sine is 0 at the start, so the first point needs no wavering. Twenty cycles over 2000
    // steps get 100 points each.
    Curve curve(at(0));
    for (int step = 1; step <= Steps; ++step) {
        const double progress = static_cast<double>(step) / Steps;
        curve.m_points.push_back(at(progress) * (1 + depth.at(progress) * std::sin(2 * pi * cycles * progress)));
    }
    return curve;
}

double Wave::peak() const
{
    float highest = 0;
    for (float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

Wave& Wave::add(const Wave& other, double at, double gain)
{
    const std::size_t start = samplesIn(at);
    // Grows the wave if the other one reaches past its end, and never shortens it.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += static_cast<float>(other.samples[i] * gain);
    return *this;
}

Wave Wave::times(double gain) const
{
    return Wave().add(*this, 0, gain);
}

Wave Wave::full() const
{
    const double highest = peak();
    // A silent wave comes back unchanged, which avoids dividing by 0.
    return highest > 0 ? times(1 / highest) : *this;
}

Wave Wave::shaped(const Curve& level) const
{
    return mapped(*this, [&](double sample, double, double progress) { return sample * level.at(progress); });
}

Wave Wave::decaying(double seconds) const
{
    // The level falls to about 37% after `seconds`. That parameter hides the method of the same
    // name, hence `this->seconds()` below.
    const Wave falling =
        mapped(*this, [&](double sample, double time, double) { return sample * std::exp(-time / seconds); });
    return falling.faded(0.001, this->seconds() / 5);
}

Wave Wave::trembling(double hertz, double depth) const
{
    return mapped(*this, [&](double sample, double time, double) {
        // With a depth of 0.4 the gain swings between 0.6 and 1, starting at 0.8.
        return sample * (1 - depth * (0.5 - 0.5 * std::sin(2 * pi * hertz * time)));
    });
}

Wave Wave::faded(double in, double out) const
{
    const double end = seconds();
    return mapped(*this, [&](double sample, double time, double) {
        // A fade of length 0 is never entered, so neither division meets a 0.
        return sample * (time < in ? time / in : 1) * (end - time < out ? (end - time) / out : 1);
    });
}

Wave Wave::driven(double amount) const
{
    // Bringing the peak to 1 first makes `amount` act alike on quiet and loud waves. At 3, a
    // sample of half the peak becomes 0.905 / 0.995, or 0.91 of the new peak.
    return mapped(full(), [&](double sample, double, double) { return std::tanh(sample * amount); }).full();
}

Wave Wave::band(const Curve& hertz, double sharpness) const
{
    return filtered(*this, hertz, sharpness, &Bands::middle);
}

Wave Wave::below(const Curve& hertz) const
{
    return filtered(*this, hertz, FlatSharpness, &Bands::low);
}

Wave Wave::above(const Curve& hertz) const
{
    return filtered(*this, hertz, FlatSharpness, &Bands::high);
}

Wave Wave::resampled(double speed) const
{
    if (speed == 1 || samples.empty())
        return *this;
    // A speed of 2 halves the length and raises the pitch by an octave; the library's ratio is
    // output to input, hence the inverse.
    Wave result{std::vector<float>(samplesIn(seconds() / speed))};
    SRC_DATA job{.data_in = samples.data(),
                 .data_out = result.samples.data(),
                 .input_frames = std::ssize(samples),
                 .output_frames = std::ssize(result.samples),
                 .src_ratio = 1 / speed};
    if (const int error = src_simple(&job, SRC_SINC_FASTEST, 1))
        throw std::runtime_error(src_strerror(error));
    return result;
}

Wave Wave::trimmedStart() const
{
    constexpr double Attack = 0.003;
    const auto first = std::ranges::find_if(samples, louderThan(peak() * gainOf(-42)));
    // Keeps up to 3 milliseconds before the first sample above 0.8% of the peak, and fades in over
    // just that stretch. If the sound starts at once, nothing is faded.
    const auto kept = std::min<std::ptrdiff_t>(first - samples.begin(), samplesIn(Attack));
    return Wave{{first - kept, samples.end()}}.faded(static_cast<double>(kept) / SampleRate, 0);
}

Wave Wave::trimmedEnd() const
{
    const auto last = std::find_if(samples.rbegin(), samples.rend(), louderThan(peak() * gainOf(-44)));
    // `base()` points just past the last loud sample, so that sample is kept. A silent wave
    // becomes empty.
    const Wave trimmed{{samples.begin(), last.base()}};
    // The fade takes at most a quarter of what is left, which spares very short sounds.
    return trimmed.faded(0, std::min(0.02, trimmed.seconds() / 4));
}

} // namespace studio::sound
