#pragma once

#include "studio/kit/sound/SoundBatch.h"
#include "studio/kit/sound/check/WordAccuracy.h"

namespace studio {

struct SoundFindings {
    /// Measured: too loud or too quiet, clipped, late, or a loop that does not close. Each names its file.
    std::vector<std::string> faults;
    /// Lines that the speech recogniser took for another. It errs too, so these are for a person to listen to.
    std::vector<std::string> misheard;
    /// Lines with a word that the recogniser does not know.
    std::vector<std::string> unchecked;
    std::size_t loops = 0;
    /// The different lines that the recogniser heard.
    std::size_t lines = 0;

    /// How well the recogniser heard the lines when it could take them for any words at all: as the voice says
    /// them, and as the same voice says the plain words, without the mends that spell some of them out.
    sound::Hearing heardFreely;
    sound::Hearing heardPlainly;
    /// Lines that the plain words make clearer, so that their mends do harm.
    std::vector<std::string> worseThanPlain;
};

/// Examines the files that `renderSounds` wrote for these orders.
SoundFindings checkSounds(const std::vector<SoundOrder>& orders, int jobs);

} // namespace studio
