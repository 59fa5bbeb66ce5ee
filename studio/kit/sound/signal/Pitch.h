#pragma once

#include "studio/kit/sound/signal/Wave.h"

#include <functional>

namespace studio::sound {

/// The pitch of one voice or instrument over time.
class PitchTrack {
public:
    PitchTrack(const Wave& wave, double lowestHertz, double highestHertz);

    /// 0 where the sound has no pitch.
    double hertzAt(double seconds) const;
    /// The median pitch, or 0.
    double usualHertz() const;

private:
    std::vector<double> m_hertz;
};

/// Gives speech another melody, and keeps its pace and its vowels: each period of the voice is cut out and laid down
/// again at the spacing that `melody(seconds, hertz)` asks for.
Wave retuned(const Wave& speech, const PitchTrack& pitch, const std::function<double(double, double)>& melody);

} // namespace studio::sound
