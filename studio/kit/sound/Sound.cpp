/*
 * Builds descriptions of sounds without rendering anything. The free functions make the leaves of
 * a tree, and methods such as `then`, `with` and `pitched` wrap the sound in a new node, leaving
 * the original as it was. Nodes are constant and shared, so one sound can stand in many larger
 * ones. `speechIn` walks the same tree to gather the spoken lines.
 */
#include "studio/kit/sound/Sound.h"

#include "studio/kit/sound/Description.h"
#include "studio/kit/sound/voice/Alphabet.h"

namespace studio {

Sound::Sound(sound::Description description)
    : m_description(std::make_shared<const sound::Description>(std::move(description)))
{
}

Sound Sound::then(const Sound& next, double pause) const
{
    return Sound({sound::Pair{*this, next, pause, true}});
}

Sound Sound::with(const Sound& other, double at) const
{
    return Sound({sound::Pair{*this, other, at, false}});
}

Sound Sound::repeated(int times, double pause) const
{
    // Three times gives ((s, s), s), with a pause between playings but none at the end. Any count
    // below 2, even 0, gives the sound once. Each repeat adds a level to the tree, and the
    // renderer recurses as deep.
    return times > 1 ? repeated(times - 1, pause).then(*this, pause) : *this;
}

Sound Sound::pitched(double semitones) const
{
    // Fields left out keep their defaults, so the volume and the length are untouched. Chained
    // changes nest, and the inner one is applied first.
    return Sound({sound::Altered{.sound = *this, .semitones = semitones}});
}

Sound Sound::quieter(double decibels) const
{
    // Stored as a gain, hence the sign: `quieter(6)` becomes -6 decibels.
    return Sound({sound::Altered{.sound = *this, .decibels = -decibels}});
}

Sound Sound::lasting(double seconds) const
{
    return Sound({sound::Altered{.sound = *this, .seconds = seconds}});
}

Sound sequence(const std::vector<Sound>& sounds, double pause)
{
    // Throws `std::out_of_range` for an empty list, as `mix` does.
    Sound whole = sounds.at(0);
    for (std::size_t i = 1; i < sounds.size(); ++i)
        whole = whole.then(sounds[i], pause);
    return whole;
}

Sound mix(const std::vector<Sound>& sounds)
{
    Sound whole = sounds.at(0);
    for (std::size_t i = 1; i < sounds.size(); ++i)
        whole = whole.with(sounds[i]);
    return whole;
}

Sound silence(double seconds)
{
    return Sound({sound::Silence{seconds}});
}

Sound voice(std::string words, Speaker speaker)
{
    return Sound({sound::Speech{std::move(words), speaker}});
}

Sound letter(char letter, Speaker speaker)
{
    // The braces become part of the words, so 'a' is stored as {a} and comes back from `speechIn`
    // in that form.
    return voice({'{', letter, '}'}, speaker);
}

Sound effect(Effect effect, int variant)
{
    return Sound({sound::EffectSound{effect, variant}});
}

Sound call(Animal animal, int variant)
{
    return Sound({sound::Call{animal, variant}});
}

Sound callOnNote(Animal animal, int midi)
{
    return Sound({sound::SungCall{animal, midi}});
}

Sound note(Instrument instrument, int midi, double seconds)
{
    return Sound({sound::SingleNote{instrument, midi, seconds}});
}

Sound drum(Drum drum)
{
    return Sound({drum});
}

Sound tune(std::string abc, Arrangement arrangement)
{
    return Sound({sound::Score{std::move(abc), arrangement}});
}

std::vector<sound::Speech> sound::speechIn(const Sound& sound)
{
    const auto& kind = sound.description().kind;
    // Every kind that is not speech, a change or a pair falls through to the empty list at the
    // end.
    if (const auto* speech = std::get_if<Speech>(&kind))
        return {*speech};
    if (const auto* altered = std::get_if<Altered>(&kind))
        return speechIn(altered->sound);
    if (const auto* pair = std::get_if<Pair>(&kind)) {
        // Lines come in the order of the tree, not of their starting times, and repeats are kept:
        // a line repeated three times is listed three times.
        auto lines = speechIn(pair->first);
        for (const Speech& line : speechIn(pair->second))
            lines.push_back(line);
        return lines;
    }
    return {};
}

} // namespace studio
