#pragma once

#include "studio/kit/sound/Sound.h"

#include <optional>
#include <variant>

namespace studio::sound {

struct Speech {
    std::string words;
    Speaker speaker;
};

struct EffectSound {
    Effect effect;
    int variant;
};

struct Call {
    Animal animal;
    int variant;
};

struct SungCall {
    Animal animal;
    int midi;
};

struct SingleNote {
    Instrument instrument;
    int midi;
    double seconds;
};

struct Score {
    std::string abc;
    Arrangement arrangement;
};

struct Silence {
    double seconds;
};

/// `second` starts `offset` seconds after the start or the end of `first`.
struct Pair {
    Sound first;
    Sound second;
    double offset;
    bool afterEnd;
};

struct Altered {
    Sound sound;
    double semitones = 0;
    double decibels = 0;
    std::optional<double> seconds;
};

/// What stands behind a Sound.
struct Description {
    std::variant<Speech, EffectSound, Call, SungCall, SingleNote, Drum, Score, Silence, Pair, Altered> kind;
};

/// Every line that is spoken in a sound.
std::vector<Speech> speechIn(const Sound& sound);

} // namespace studio::sound
