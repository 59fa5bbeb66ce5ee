/*
 * Reads a tool's command line by taking options out of a list of words, in whatever order the
 * caller asks for them. Because each read removes its words, rest must come last: what it then
 * finds are the plain arguments, or mistakes.
 */
#pragma once

#include "platform/data/Strings.h"
#include "platform/geometry/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace pipkinvale {

/// The command line of a development tool. Each call takes what it reads off the line; faults throw.
class Arguments {
public:
    Arguments(int count, char** words) : m_words(words + 1, words + count) {}

    // Only looks, so the option still has to be read before rest is called.
    bool has(const std::string& option) const { return std::ranges::count(m_words, option) > 0; }

    // Removes every repeat of the flag, too.
    bool flag(const std::string& name) { return std::erase(m_words, name) > 0; }

    std::string text(const std::string& option, std::string fallback = {})
    {
        const auto found = std::ranges::find(m_words, option);
        if (found == m_words.end())
            return fallback;
        if (found + 1 == m_words.end())
            throw std::invalid_argument(option + " needs a value");
        // The next word is taken as the value even if it starts with a dash.
        std::string value = found[1];
        m_words.erase(found, found + 2);
        return value;
    }

    // The fallback takes the same road as a given value, so it must be positive as well.
    int number(const std::string& option, int fallback) { return positive(text(option, std::to_string(fallback))); }

    platform::Size size(const std::string& option, const std::string& fallback)
    {
        // "1920x1080" becomes a width of 1920 and a height of 1080.
        const std::string value = text(option, fallback);
        return {double(positive(platform::textBefore(value, "x"))), double(positive(platform::textAfter(value, "x")))};
    }

    /// What is left once all options are read, which must be this many words.
    std::vector<std::string> rest(std::size_t count) const
    {
        // A dash at the front marks an option that no call has read, so it throws even when the
        // count is right.
        if (m_words.size() != count || std::ranges::any_of(m_words, [](auto& word) { return word.starts_with("-"); }))
            throw std::invalid_argument("unexpected or missing arguments");
        return m_words;
    }

private:
    // Text that is no number counts as 0 and is refused with zero and the negatives.
    static int positive(const std::string& word)
    {
        if (const int value = platform::toInt(word).value_or(0); value > 0)
            return value;
        throw std::invalid_argument("\"" + word + "\" is not a positive number");
    }

    std::vector<std::string> m_words;
};

} // namespace pipkinvale
