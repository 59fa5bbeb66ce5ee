/*
 * Measures how loud a wave seems, scales it to a wanted loudness and turns down its peaks. Scaling
 * pays no heed to peaks, so a result that must stay under the ceiling goes through `limited`
 * afterwards.
 */
#include "studio/kit/sound/signal/Level.h"

#include <algorithm>
#include <cmath>

namespace studio::sound {

double loudness(const Wave& wave)
{
    constexpr double BlockSeconds = 0.04;
    constexpr double PauseShare = 0.03; // of the loudest block's power
    // Starts each block above zero, so that silence gives about -120 decibels and not the
    // logarithm of 0.
    constexpr double Nothing = 1e-12;

    const Wave heard = wave.above(80).add(wave.band(3500, 0.7), 0, 0.6);
    const std::size_t block = samplesIn(BlockSeconds);
    std::vector<double> powers(heard.samples.size() / block + 1, Nothing);
    for (std::size_t i = 0; i < heard.samples.size(); ++i)
        powers[i / block] += heard.samples[i] * heard.samples[i] / static_cast<double>(block);

    // Blocks more than about 15 decibels below the loudest count as pauses and stay out of the
    // mean.
    const double pause = std::ranges::max(powers) * PauseShare;
    double sum = 0, count = 0;
    for (double power : powers) {
        if (power >= pause) {
            sum += power;
            ++count;
        }
    }
    return 10 * std::log10(sum / count);
}

Wave levelled(const Wave& wave, double decibels)
{
    return wave.times(gainOf(decibels - loudness(wave)));
}

Wave limited(const Wave& wave)
{
    constexpr double AttackStep = 1 / (0.004 * SampleRate);
    constexpr double ReleaseStep = 1 / (0.06 * SampleRate);

    const std::size_t count = wave.samples.size();
    std::vector<double> gains(count + 1, 1);
    // Going backwards lets the gain fall ahead of a peak: a sample of 1.6 needs 0.8 / 1.6 = 0.5,
    // and earlier samples lead down to that by one attack step each.
    for (std::size_t i = count; i-- > 0;)
        gains[i] = std::min(gains[i + 1] + AttackStep, Ceiling / std::max<double>(Ceiling, std::abs(wave.samples[i])));

    Wave result = wave;
    double gain = 1;
    for (std::size_t i = 0; i < count; ++i) {
        gain = std::min(gain + ReleaseStep, gains[i]);
        result.samples[i] *= static_cast<float>(gain);
    }
    return result;
}

} // namespace studio::sound
