#pragma once

#include "platform/core/Random.h"
#include "studio/kit/sound/signal/Wave.h"

#include <functional>

namespace studio::sound {

/// A whistle-like tone, with the strength of each harmonic.
Wave tone(double seconds, const Curve& hertz, const std::vector<double>& harmonics = {1});
/// A tone with all its harmonics, like a reed's.
Wave buzz(double seconds, const Curve& hertz);
/// A quick glide that dies away: the stuff of pops, drips and thuds.
Wave blip(double seconds, const Curve& hertz);
/// Struck metal, whose ring falls to a third every `decay` seconds.
Wave bell(double hertz, double decay);

/// One cry of a person or an animal: a buzz shaped by the two resonances that make a vowel.
struct Cry {
    double seconds;
    Curve hertz;
    /// Low for "oo" and "ee", high for "ah". Without it the cry is whistled.
    Curve opening;
    /// Low for "oo", high for "ee".
    Curve brightness;
    Curve level{0, 1, 1, 1, 0.9, 0.6, 0};
    double breath = 0.05;
    double roughness = 0.05;
    /// A bleat or a rattle, in hertz, and how deep it cuts.
    double flutter = 0;
    double flutterDepth = 0;
    double drive = 1;
    /// How far the deepest flutter bends the pitch, as a share of it.
    double flutterBend = 0.09;
};

/// The sounds that need chance. Each has a peak of 1.
class Foley {
public:
    explicit Foley(int variant) : m_variant(variant), m_dice(static_cast<std::uint64_t>(variant)) {}

    /// Another of the choices for each variant.
    double choose(const std::vector<double>& choices) const;
    double between(double low, double high) { return m_dice.real(low, high); }

    Wave hiss(double seconds, const Curve& hertz, double sharpness = 1);
    Wave rumble(double seconds, const Curve& belowHertz);
    /// A burst of noise that dies away.
    Wave puff(double seconds, const Curve& hertz, double sharpness = 1);
    /// Struck wood.
    Wave knock(double hertz, double seconds = 0.12);
    /// Many tiny clicks around a pitch.
    Wave crackle(double seconds, int clicks, double hertz);
    Wave bubbling(double seconds, int bubbles, double lowHertz, double highHertz);
    Wave cry(const Cry& cry);

    /// `count` sounds, one about every `period` seconds.
    Wave series(int count, double period, const std::function<Wave(int)>& make);
    /// `count` sounds of differing strength, at any moments within `seconds`.
    Wave scattered(int count, double seconds, const std::function<Wave()>& make);

private:
    Wave noise(double seconds);

    int m_variant;
    platform::Random m_dice;
};

} // namespace studio::sound
