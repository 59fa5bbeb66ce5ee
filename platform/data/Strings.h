#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline bool contains(std::string_view text, std::string_view fragment)
{
    return text.find(fragment) != std::string_view::npos;
}

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// The text before the first separator; all of it when there is none.
std::string textBefore(std::string_view text, std::string_view separator);
/// The text after the first separator; empty when there is none.
std::string textAfter(std::string_view text, std::string_view separator);
std::string trimmed(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Each changes ASCII letters only.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

/// Nothing unless the whole text, white space around it aside, is a finite number. The locale plays no part.
std::optional<int> toInt(std::string_view text);
std::optional<double> toDouble(std::string_view text);
/// The shortest text that reads back as the same number: "3", "0.25".
std::string numberText(double number);

/// Escapes all but letters, digits and "-._~", for a part of an address.
std::string percentEncode(std::string_view text);

} // namespace platform
