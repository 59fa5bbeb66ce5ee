#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace studio::sound {

constexpr int SampleRate = 44100;

std::size_t samplesIn(double seconds);
double hertzOf(double midi);
/// The ratio of frequencies that lie so many semitones apart.
double intervalOf(double semitones);
double gainOf(double decibels);

/// A value that changes over the length of a sound, passing evenly spaced points in straight lines.
class Curve {
public:
    Curve(double constant = 0) : m_points{constant} {}
    Curve(std::initializer_list<double> points) : m_points(points) {}

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
    Curve times(double factor) const;
    /// Swinging up and down by a share of its value.
    Curve wavering(double cycles, const Curve& depth) const;

private:
    std::vector<double> m_points;
};

/// Mono samples at the studio's sample rate. Every operation but `add` returns a changed copy.
struct Wave {
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / SampleRate; }
    double peak() const;

    /// Mixes another wave in, growing as needed.
    Wave& add(const Wave& other, double at = 0, double gain = 1);

    Wave times(double gain) const;
    /// Scaled to a peak of 1.
    Wave full() const;
    Wave shaped(const Curve& level) const;
    /// Falling to about a third every `seconds`.
    Wave decaying(double seconds) const;
    Wave trembling(double hertz, double depth) const;
    Wave faded(double in, double out) const;
    /// Softly overdriven: 1 is warm and 10 is brassy.
    Wave driven(double amount) const;

    /// Only the frequencies around a centre. The higher `sharpness` (the filter's Q), the narrower the band.
    Wave band(const Curve& hertz, double sharpness) const;
    Wave below(const Curve& hertz) const;
    Wave above(const Curve& hertz) const;

    /// Played `speed` times as fast.
    Wave resampled(double speed) const;
    /// Without the near silence at its start or end.
    Wave trimmedStart() const;
    Wave trimmedEnd() const;
};

} // namespace studio::sound
