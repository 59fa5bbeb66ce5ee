#pragma once

#include <functional>
#include <string>
#include <vector>

namespace studio::sound {

using Words = std::vector<std::string>;
/// Whether two words sound alike, such as "eight" and "ate".
using SameWord = std::function<bool(const std::string&, const std::string&)>;

/// How well a recogniser heard lines: the words said, and the words that it missed, mistook or heard in addition.
struct Hearing {
    int words = 0;
    int errors = 0;

    /// The usual word accuracy, which is below 0 when many words were heard that were never said.
    double accuracy() const { return words == 0 ? 1 : double(words - errors) / words; }
    Hearing& operator+=(const Hearing& other)
    {
        words += other.words;
        errors += other.errors;
        return *this;
    }
};

/// Each take starts with the same opening, so that the recogniser has tuned itself to the voice when the line comes.
/// What was heard is split where it best matches the opening and then the line, and only the line's errors count.
Hearing hearingOf(const Words& opening, const Words& line, const Words& heard, const SameWord& same);

} // namespace studio::sound
