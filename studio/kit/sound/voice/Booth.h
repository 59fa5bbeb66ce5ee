#pragma once

#include "studio/kit/sound/Description.h"
#include "studio/kit/sound/signal/Wave.h"

#include <map>

namespace studio::sound {

/// How many semitones smaller than a grown person's the speaker's throat is made.
double smallnessOf(Speaker speaker);

/// Speaks lines with the Festival synthesiser, and gives them their speaker's character.
class Booth {
public:
    enum class Reading {
        /// With the mends that make some words clearer.
        Mended,
        /// The words as they are written, a letter in braces as the letter alone: the measure for the mends.
        Plain,
    };

    Booth() = default;
    explicit Booth(Reading reading) : m_reading(reading) {}

    /// Starting Festival takes longer than a line does, so it pays to record many at once.
    void record(const std::vector<Speech>& lines);

    /// Whether the line is read otherwise than plainly.
    static bool isMended(const Speech& line);

    /// Records the line first, if need be.
    Wave say(const Speech& line);

private:
    Reading m_reading = Reading::Mended;
    std::map<std::pair<std::string, Speaker>, Wave> m_takes;
};

} // namespace studio::sound
