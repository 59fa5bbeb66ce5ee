#pragma once

#include "studio/kit/sound/signal/Wave.h"

#include <map>
#include <optional>
#include <string>

namespace studio::sound {

/// Asks the PocketSphinx speech recogniser which of a set of lines each recording says.
class Recogniser {
public:
    Recogniser();

    /// How a line of `voice` is pronounced, word by word, so that "P" equals "pea". None when a word is unknown.
    std::optional<std::string> pronunciationOf(const std::string& line) const;

    struct Take {
        std::string pronunciation;
        Wave wave;
    };

    /// For each take, the pronunciation among those of all takes that it sounds most like, or an empty one.
    std::vector<std::string> hear(const std::vector<Take>& takes) const;

private:
    std::map<std::string, std::string> m_phonesOfWord;
    /// Heard before each take. The recogniser adapts to the mean of what it hears, which would erase a lone vowel.
    Take m_opening;
};

} // namespace studio::sound
