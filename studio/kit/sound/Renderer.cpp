/*
 * Renders a sound by walking its description: `of` visits a node, and the operators for `Pair` and
 * `Altered` call `of` again for the sounds inside. The simple kinds are made by the booth, the
 * orchestra or the foley code and brought to a common level at once, so that combining works on
 * parts of known loudness. The limiter runs once, over the finished whole.
 */
#include "studio/kit/sound/Renderer.h"

#include "studio/kit/sound/foley/Calls.h"
#include "studio/kit/sound/foley/Effects.h"
#include "studio/kit/sound/music/Band.h"
#include "studio/kit/sound/signal/Level.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace studio::sound {
namespace {

/// A variant is played a little faster or slower, besides being made from other random numbers.
Wave varied(const Wave& wave, int variant)
{
    // Variant 0 keeps its pitch, and the shifts recur after twelve: 13 % 12 = 1 gives 2 semitones
    // up.
    constexpr std::array<double, 12> Semitones{0, 2, -2, 4, -3, 1, -1, 3, -4, 5, -5, 6};
    return wave.resampled(intervalOf(Semitones[static_cast<std::size_t>(variant) % Semitones.size()]));
}

Wave finished(const Wave& wave, double level)
{
    // Has to come first, since the last line divides by the peak.
    if (wave.peak() < 1e-5)
        throw std::runtime_error("it makes no sound");
    // A click has little power for its height; squashing it until it measures as loud as the rest would spoil it.
    constexpr double HighestPeak = 1.5 * Ceiling;
    const Wave even = levelled(wave.trimmedStart().trimmedEnd(), level);
    // Turns down but never up: a peak of 3 times `Ceiling` is halved, one below the limit stays.
    // What still exceeds `Ceiling` is left to the limiter in `render`.
    return even.times(std::min(1.0, HighestPeak / even.peak()));
}

struct Renderer {
    Booth& booth;
    Orchestra& orchestra;

    Wave of(const Sound& sound) const { return std::visit(*this, sound.description().kind); }

    Wave operator()(const Speech& line) const { return finished(booth.say(line), VoiceLevel); }
    // Goes round `finished`, which would throw for a wave without sound.
    Wave operator()(const Silence& it) const { return Wave().add({}, it.seconds); }
    Wave operator()(const SungCall& it) const { return finished(sungCallOf(it.animal, it.midi), EffectLevel); }

    Wave operator()(const Call& it) const
    {
        return finished(varied(callOf(it.animal, it.variant), it.variant), EffectLevel);
    }

    Wave operator()(const EffectSound& it) const
    {
        return finished(varied(effectOf(it.effect, it.variant, orchestra), it.variant), EffectLevel);
    }

    Wave operator()(const SingleNote& it) const
    {
        return finished(orchestra.play(it.instrument, {{0, it.seconds, it.midi}}), EffectLevel);
    }

    Wave operator()(Drum drum) const
    {
        // The value of the enum serves as the note number on the drum kit, so renumbering `Drum`
        // changes what is played.
        return finished(orchestra.play(DrumKit, {{0, 0.5, static_cast<int>(drum)}}), EffectLevel);
    }

    Wave operator()(const Score& it) const
    {
        // Not trimmed as the other kinds are, so rests at either end of a tune keep their time.
        return levelled(perform(readAbc(it.abc), it.arrangement, orchestra),
                        it.arrangement.foreground ? EffectLevel : MusicLevel);
    }

    Wave operator()(const Pair& it) const
    {
        Wave first = of(it.first);
        // With a first sound of 2 seconds and an offset of 0.5, the second starts at 2.5 if
        // `afterEnd` is set and at 0.5 otherwise.
        return first.add(of(it.second), it.offset + (it.afterEnd ? first.seconds() : 0));
    }

    Wave operator()(const Altered& it) const
    {
        // Resampling changes the length along with the pitch: an octave up turns 2 seconds into 1.
        // The wanted length is therefore applied afterwards.
        Wave wave = of(it.sound).resampled(intervalOf(it.semitones)).times(gainOf(it.decibels));
        if (!it.seconds)
            return wave;
        // Noted before the resize, which makes the lengths equal. A longer length is filled with
        // silence; a cut one fades out over a quarter of its length, at most 0.3 seconds: 0.1 for
        // 0.4 seconds.
        const bool cut = wave.seconds() > *it.seconds;
        wave.samples.resize(samplesIn(*it.seconds));
        return cut ? wave.faded(0, std::min(0.3, *it.seconds / 4)) : wave;
    }
};

} // namespace

Wave render(const Sound& sound, Booth& booth, Orchestra& orchestra)
{
    // Levelled parts can still add up to more than full scale where they overlap, so the limit
    // applies to the sum.
    return limited(Renderer{booth, orchestra}.of(sound));
}

} // namespace studio::sound
