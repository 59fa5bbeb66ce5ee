/*
 * Lists the language codes that the app offers in one array, which gives both the order of the
 * settings and the test of whether a code is available.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pipkinvale {

struct SupportedLanguages {
    static constexpr const char* ENGLISH = "en";
    static constexpr const char* SPANISH = "es";
    static constexpr const char* GERMAN = "de";
    static constexpr const char* FRENCH = "fr";
    static constexpr const char* PORTUGUESE = "pt";
    static constexpr const char* VIETNAMESE = "vi";
    static constexpr const char* THAI = "th";
    static constexpr const char* TURKISH = "tr";
    static constexpr const char* POLISH = "pl";
    static constexpr const char* INDONESIAN = "id";
    /// In the order of the language list in the settings.
    static constexpr std::array<const char*, 10> AVAILABLE_LANGUAGES{ENGLISH,    SPANISH, GERMAN,  FRENCH, PORTUGUESE,
                                                                     VIETNAMESE, THAI,    TURKISH, POLISH, INDONESIAN};

    // Compares whole texts, case included: "pt" is found, while "PT", "pt-BR" and an empty code
    // are not. A new constant counts only once it is in the array.
    static bool isLanguageAvailable(std::string_view code)
    {
        return std::ranges::find(AVAILABLE_LANGUAGES, code) != AVAILABLE_LANGUAGES.end();
    }
};

} // namespace pipkinvale
