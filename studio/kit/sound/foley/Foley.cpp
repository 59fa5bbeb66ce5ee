/*
 * Builds sounds from two sources, oscillators and random noise, which are then filtered, faded and
 * mixed. The free functions use no chance and give the same wave for the same arguments. The
 * methods of `Foley` draw from its dice, so their result depends on the variant and on every draw
 * made before. The larger sounds are stacked from the smaller: `hiss` filters `noise`, `puff`
 * fades `hiss`, and `knock`, `crackle` and `cry` combine these with tones.
 */
#include "studio/kit/sound/foley/Foley.h"

#include <cmath>
#include <numbers>

namespace studio::sound {
namespace {

using std::numbers::pi;

/// Calls `shape(phase, step)` for each sample, both in cycles.
template <typename Shape>
Wave oscillated(double seconds, const Curve& hertz, Shape shape)
{
    Wave wave{std::vector<float>(samplesIn(seconds))};
    double phase = 0, index = 0;
    for (float& sample : wave.samples) {
        const double step = hertz.at(index++ / static_cast<double>(wave.samples.size())) / SampleRate;
        sample = static_cast<float>(shape(phase, step));
        // The phase is summed step by step, so a change of pitch never makes the wave jump.
        // Wrapping at 1 keeps it within one cycle.
        phase = std::fmod(phase + step, 1);
    }
    return wave.full().faded(0.002, 0.005);
}

/// Rounds off a saw's jump, which would otherwise whistle with aliases.
double roundedSaw(double phase, double step)
{
    // Bends the last step before the jump and the first after it towards 0, where they meet. With
    // a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74.
    const double saw = 2 * phase - 1;
    if (phase < step)
        return saw + std::pow(1 - phase / step, 2);
    return phase > 1 - step ? saw - std::pow(1 - (1 - phase) / step, 2) : saw;
}

} // namespace

Wave tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics)
{
    return oscillated(seconds, hertz, [&](double phase, double step) {
        double sum = 0, number = 0;
        // Harmonics near or above half the sample rate would fold back as false tones. At a step
        // of 0.1 the fourth (0.4) still sounds and the fifth (0.5) is left out.
        for (double strength : harmonics)
            if (++number * step < 0.45)
                sum += strength * std::sin(2 * pi * phase * number);
        return sum;
    });
}

Wave buzz(double seconds, const Curve& hertz)
{
    return oscillated(seconds, hertz, roundedSaw);
}

Wave blip(double seconds, const Curve& hertz)
{
    return tone(seconds, hertz, {1, 0.12}).decaying(seconds / 3).full();
}

Wave bell(double hertz, double decay)
{
    // Four decays leave about an eightieth of the ring, so the cut at the end is hardly heard. The
    // higher partials die sooner, and 2.76 is no whole multiple, which sounds like metal.
    const auto partial = [&](double ratio, double life) {
        return tone(4 * decay, hertz * ratio).decaying(decay * life);
    };
    return partial(1, 1).add(partial(2, 0.6), 0, 0.25).add(partial(2.76, 0.35), 0, 0.25).full();
}

double Foley::choose(const std::vector<double>& choices) const
{
    // Wraps around: variant 4 of three choices takes the second. The list must not be empty.
    return choices[static_cast<std::size_t>(m_variant) % choices.size()];
}

Wave Foley::noise(double seconds)
{
    Wave wave{std::vector<float>(samplesIn(seconds))};
    for (float& sample : wave.samples)
        sample = static_cast<float>(between(-1, 1));
    return wave;
}

Wave Foley::hiss(double seconds, const Curve& hertz, double sharpness)
{
    return noise(seconds).band(hertz, sharpness).below(hertz.times(2.5)).full();
}

Wave Foley::rumble(double seconds, const Curve& belowHertz)
{
    return noise(seconds).below(belowHertz).above(50).full();
}

Wave Foley::puff(double seconds, const Curve& hertz, double sharpness)
{
    return hiss(seconds, hertz, sharpness).decaying(seconds / 4).full();
}

Wave Foley::knock(double hertz, double seconds)
{
    return tone(seconds, hertz)
        .decaying(seconds / 5)
        .add(tone(seconds, hertz * 2.4).decaying(seconds / 9), 0, 0.5)
        .add(puff(seconds / 4, hertz * 3), 0, 0.6)
        .full();
}

Wave Foley::crackle(double seconds, int clicks, double hertz)
{
    return scattered(clicks, seconds, [&] {
        const double length = between(0.004, 0.016);
        return puff(length, hertz * between(0.5, 1.6), 2);
    });
}

Wave Foley::bubbling(double seconds, int bubbles, double lowHertz, double highHertz)
{
    return scattered(bubbles, seconds, [&] {
        const double hertz = between(lowHertz, highHertz);
        // Lasts about 30 cycles of its first pitch, so low bubbles are longer: 0.12 s at 300 Hz,
        // 0.05 s at 1000 Hz.
        return blip(0.02 + 30 / hertz, {hertz, hertz * 1.3, hertz * 2});
    });
}

Wave Foley::cry(const Cry& cry)
{
    // `wavering` counts waves over the whole curve, while `trembling` takes hertz, hence the
    // product: 13 Hz for 0.8 s is 10.4 waves.
    const double flutters = cry.flutter * cry.seconds;
    const Curve hertz =
        cry.hertz.wavering(flutters, cry.flutterDepth * cry.flutterBend).wavering(cry.seconds * 23, 0.004);
    // Drive comes before the level, so the distortion stays even while the cry swells and fades.
    const auto finish = [&](const Wave& wave) {
        return wave.driven(cry.drive).trembling(cry.flutter, cry.flutterDepth).shaped(cry.level).full();
    };
    if (cry.opening.at(0) == 0)
        return finish(tone(cry.seconds, hertz, {1, 0.1, 0.03}).add(hiss(cry.seconds, hertz, 4), 0, cry.breath));

    // A rough throat shakes irregularly, and lets an undertone through.
    Wave source = buzz(cry.seconds, hertz).add(buzz(cry.seconds, hertz.times(0.5)), 0, cry.roughness * 0.4);
    // Must be as long as `source`, since the loop below reads both by one index.
    const Wave shaking = noise(cry.seconds).below(90).full();
    for (std::size_t i = 0; i < source.samples.size(); ++i)
        source.samples[i] *= static_cast<float>(1 + 2.5 * cry.roughness * shaking.samples[i]);
    // Added after the shaking, which leaves it steady, but before the filters, so the breath takes
    // on the vowel too.
    source.add(noise(cry.seconds), 0, cry.breath);

    // A third resonance that follows the second: a brightness of 1000 puts it at 2500 Hz, and the
    // vowel is cut above 5000.
    const double third = 1800 + 0.7 * cry.brightness.at(0.5);
    const Wave vowel =
        source.band(cry.opening, 4).add(source.band(cry.brightness, 7), 0, 1.3).add(source.band(third, 8), 0, 0.7);
    return finish(vowel.below(2 * third));
}

Wave Foley::series(int count, double period, const std::function<Wave(int)>& make)
{
    Wave wave;
    for (int i = 0; i < count; ++i) {
        // Drawn into names before `make` runs. As arguments of one call, the draws could happen in
        // any order, and a variant could change with the compiler.
        const double at = period * (i + between(0, 0.08));
        const double gain = between(0.8, 1);
        wave.add(make(i), at, gain);
    }
    return wave.full();
}

Wave Foley::scattered(int count, double seconds, const std::function<Wave()>& make)
{
    Wave wave;
    for (int i = 0; i < count; ++i) {
        // One sound starts in each of `count` equal slots, so chance leaves no long gap: of 4 in 1
        // s, the third starts between 0.5 and 0.75. The last may ring on past `seconds`.
        const double at = seconds * (i + between(0, 1)) / count;
        const double gain = between(0.25, 1);
        wave.add(make(), at, gain);
    }
    return wave.full();
}

} // namespace studio::sound
