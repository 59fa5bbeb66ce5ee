#pragma once

#include "services/Settings.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

enum class StoreApp { This, Rhymes, Coloring, Games };

/// Every way out of the app. A link whose address is not set opens nothing.
class Links : public Current<Links> {
public:
    explicit Links(Settings settings) : m_settings(std::move(settings)) {}

    static void openPrivacyPolicy();
    static void openTermsOfService();
    /// Whether the two pages above have an address, and the support mail below has a mailbox.
    static bool hasPolicyPages();
    static bool hasSupportMail();
    /// `referrer` is percent-encoded already, and goes out as it is.
    static void openStorePage(StoreApp app, std::string_view referrer = {});
    /// Takes plain text, and encodes it.
    static void openSupportMail(std::string_view subject, std::string_view body);

    /// For a link that came from a server: only web and store links open.
    static void openApp(const std::string& link);
    /// For a link in a promoted page: opens the store's entry that it names, if it leads to our own content storage.
    static bool openAppNamedBy(const std::string& location);

private:
    Settings m_settings;
};

} // namespace pipkinvale
