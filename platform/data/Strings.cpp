/*
 * Cuts, joins, recases and escapes text, and turns it into numbers and back. Both number readers
 * share one template, which trims first and then insists that the parse uses up what is left.
 * Replacing is a split followed by a join, so it inherits how split treats an empty separator.
 */
#include "platform/data/Strings.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace platform {

namespace {

template <class Number>
std::optional<Number> toNumber(std::string_view text)
{
    const std::string digits = trimmed(text);
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto result = std::from_chars(digits.data(), end, number);
    // from_chars stops at the first character it cannot use: "12px" gives 12 with ptr short of the
    // end, and is refused here. For a double it also accepts "inf" and "nan", hence the finite
    // check.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return {};
    return number;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found without removing anything, so the loop would never end;
    // the whole text becomes one piece instead. "a,,b" split at "," gives "a", "" and "b".
    while (!separator.empty() && contains(text, separator)) {
        pieces.push_back(textBefore(text, separator));
        text.remove_prefix(pieces.back().size() + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece with the same text as the first still
        // gets its separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string textBefore(std::string_view text, std::string_view separator)
{
    return std::string(text.substr(0, text.find(separator)));
}

std::string textAfter(std::string_view text, std::string_view separator)
{
    const auto at = text.find(separator);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + separator.size()));
}

std::string trimmed(std::string_view text)
{
    return QByteArrayView(text).toByteArray().trimmed().toStdString();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return join(split(text, from), to);
}

std::string lower(std::string_view text)
{
    return QByteArrayView(text).toByteArray().toLower().toStdString();
}

std::string upper(std::string_view text)
{
    return QByteArrayView(text).toByteArray().toUpper().toStdString();
}

std::optional<int> toInt(std::string_view text)
{
    return toNumber<int>(text);
}

std::optional<double> toDouble(std::string_view text)
{
    return toNumber<double>(text);
}

std::string numberText(double number)
{
    // Left to itself, to_chars writes 100000 as "1e+05".
    constexpr double largestWhole = 1e15;
    if (std::abs(number) < largestWhole && number == std::trunc(number))
        return std::to_string(std::int64_t(number));
    // The shortest form of a double takes at most 24 characters, so to_chars does not run out of
    // room.
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

std::string percentEncode(std::string_view text)
{
    return QByteArrayView(text).toByteArray().toPercentEncoding().toStdString();
}

} // namespace platform
