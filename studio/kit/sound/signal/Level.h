#pragma once

#include "studio/kit/sound/signal/Wave.h"

namespace studio::sound {

// How loud each kind of sound is made, in decibels of `loudness`.
constexpr double VoiceLevel = -16;
constexpr double EffectLevel = -19;
constexpr double MusicLevel = -26;

/// The highest sample allowed, which leaves room for the overshoot of MP3 coding.
constexpr double Ceiling = 0.8;

/// The mean power of the passages that sound, in decibels below full scale, weighted roughly as the ear does.
double loudness(const Wave& wave);

/// At the given loudness, whatever its peaks.
Wave levelled(const Wave& wave, double decibels);

/// Turned down smoothly around every peak that passes the ceiling.
Wave limited(const Wave& wave);

} // namespace studio::sound
