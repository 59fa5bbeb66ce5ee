/*
 * Sets up the screen metrics and the language at start, and keeps the language both in memory and
 * in the store.
 */
#include "shell/shared/Global.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Store.h"
#include "shell/shared/SupportedLanguages.h"

namespace pipkinvale {
namespace {

constexpr const char* userDetails = "UserDetails";
constexpr const char* languageKey = "currentLanguage";

std::string firstLanguage()
{
    // The stored choice comes before the device's language, of which only the part before the dash
    // counts: "en-US" is tried as "en".
    for (const auto& code : {store(userDetails).get(languageKey).text(), textBefore(device().profile().language, "-")})
        if (SupportedLanguages::isLanguageAvailable(code))
            return code;
    return SupportedLanguages::ENGLISH;
}

} // namespace

Global::Global()
{
    m_metrics.deviceSetting(stage());
    // This also stores the result, so a language taken from the device is the stored one in the
    // next run. It writes through current(), which must already give this object while the
    // constructor runs.
    setCurrentLanguage(firstLanguage());
}

bool Global::isEnglish()
{
    return currentLanguage() == SupportedLanguages::ENGLISH;
}

void Global::setCurrentLanguage(const std::string& code)
{
    current().m_language = code;
    store(userDetails).set(languageKey, code);
}

} // namespace pipkinvale
