#pragma once

#include "studio/kit/sound/Sound.h"

namespace studio::sound {

/// One eighth note's worth of a tune, as its accompanists see it.
struct Pulse {
    double start = 0;
    double length = 0;
    /// Counted from the first downbeat, so those of an upbeat are negative.
    int count = 0;
    /// The chord's bass and its notes, root first. There are none before the first chord symbol.
    int bass = 0;
    std::vector<int> chord;
};

/// Whether the eighth notes of a bar fall into twos and fours, into three pairs, or into threes.
enum class Gait { Even, Waltz, Jig };

/// A melody with its chords.
struct LeadSheet {
    music::Melody melody;
    Gait gait = Gait::Even;
    std::vector<Pulse> pulses;
};

/// Reads ABC notation, with the help of abc2midi. Throws for a bad tune.
LeadSheet readAbc(const std::string& abc);

} // namespace studio::sound
