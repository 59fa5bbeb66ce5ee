#pragma once

#include "studio/kit/sound/check/WordAccuracy.h"
#include "studio/kit/sound/signal/Wave.h"

#include <map>
#include <optional>
#include <string>

namespace studio::sound {

class Workbench;

/// Asks the PocketSphinx speech recogniser what recordings say: which of a set of lines, or any words at all.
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

    /// The words of a line as the recogniser writes them: "{B} is for bee!" is "b is for bee"; a number matches its
    /// name.
    Words wordsOf(const std::string& line) const;
    bool soundAlike(const std::string& word, const std::string& other) const;

    /// What the recogniser heard in each take with its whole vocabulary, after the opening, which it heard too.
    /// That is hard on a line that is not clear, where `hear` only has to tell it from the other lines.
    std::vector<Words> transcribe(const std::vector<Wave>& takes) const;
    Words openingWords() const { return wordsOf(m_openingLine); }

private:
    /// What PocketSphinx heard in each take after the opening, searching as `search` says.
    std::vector<std::string> run(const Workbench& bench, const std::vector<Wave>& takes,
                                 const std::vector<std::string>& search) const;

    std::map<std::string, std::string> m_phonesOfWord;
    std::string m_openingLine;
    /// Heard before each take. The recogniser adapts to the mean of what it hears, which would erase a lone vowel.
    Take m_opening;
};

} // namespace studio::sound
