#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pipkinvale {

struct SupportedLanguages {
    static constexpr const char* ENGLISH = "en";
    /// In the order of the language list in the settings.
    static constexpr std::array<const char*, 10> AVAILABLE_LANGUAGES{ENGLISH, "es", "de", "fr", "pt",
                                                                     "vi",    "th", "tr", "pl", "id"};

    static bool isLanguageAvailable(std::string_view code)
    {
        return std::ranges::find(AVAILABLE_LANGUAGES, code) != AVAILABLE_LANGUAGES.end();
    }
};

} // namespace pipkinvale
