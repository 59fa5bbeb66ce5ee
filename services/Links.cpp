/*
 * Builds the app's outgoing links from the settings and hands them to the device. The addresses of
 * our own pages and of the store come from addressUnder, which stays empty for an unset folder,
 * and open drops what is empty, so those callers need no check of their own. Links that come from
 * a server are parsed first, and go on only if their scheme, or their scheme and host, fit.
 */
#include "services/Links.h"

#include "platform/data/Strings.h"
#include "platform/data/Url.h"
#include "platform/device/Device.h"

namespace pipkinvale {
namespace {

void open(const std::string& link)
{
    if (!link.empty())
        device().openLink(link);
}

const std::string& identifierOf(StoreApp app, const Settings& settings)
{
    switch (app) {
    case StoreApp::Rhymes:
        return settings.store.rhymesApp;
    case StoreApp::Coloring:
        return settings.store.coloringApp;
    case StoreApp::Games:
        return settings.store.gamesApp;
    default:
        return settings.store.thisApp;
    }
}

// Capitals pass because the text is lowered first: "B0A1" is accepted, while "B0&a" and an empty
// text are not.
bool isLettersAndDigits(std::string_view text)
{
    return !text.empty() && lower(text).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
}

} // namespace

void Links::openPrivacyPolicy()
{
    open(addressUnder(current().m_settings.website, "privacypolicy.php"));
}

void Links::openTermsOfService()
{
    open(addressUnder(current().m_settings.website, "terms_of_service.php"));
}

bool Links::hasPolicyPages()
{
    // Both pages lie under the same website address, so asking for one answers for both.
    return !addressUnder(current().m_settings.website, "privacypolicy.php").empty();
}

bool Links::hasSupportMail()
{
    return !current().m_settings.supportMail.empty();
}

void Links::openStorePage(StoreApp app, std::string_view referrer)
{
    const Settings& settings = current().m_settings;
    const std::string& identifier = identifierOf(app, settings);
    // Without this check the page would still have its fixed part, and open would not see it as
    // empty.
    if (identifier.empty())
        return;
    std::string page = "store/apps/details?id=" + percentEncode(identifier);
    // Encoding the referrer again would turn each of its percent signs into "%25".
    if (!referrer.empty())
        page.append("&referrer=").append(referrer);
    open(addressUnder(settings.store.address, page));
}

void Links::openSupportMail(std::string_view subject, std::string_view body)
{
    if (const std::string& mailbox = current().m_settings.supportMail; !mailbox.empty())
        open("mailto:" + mailbox + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body));
}

void Links::openApp(const std::string& link)
{
    // The device takes web, store and mail links, and refuses the rest.
    const auto url = Url::parse(link);
    // Mail links parse as well, so they have to be ruled out by their scheme.
    if (url && url->scheme != "mailto")
        open(link);
    else
        logWarning("a promoted link is neither a web nor a store link: " + link);
}

bool Links::openAppNamedBy(const std::string& location)
{
    const auto url = Url::parse(location);
    const auto trusted = Url::parse(current().m_settings.contentStorage);
    // Scheme and host must both match those of the content storage. If either address does not
    // parse, the link is refused.
    if (!url || !trusted || url->scheme != trusted->scheme || url->host != trusted->host)
        return false;
    const std::string asin = textBefore(textAfter(location, "asin="), "asin=");
    // The identifier goes into the link unencoded, so it is checked before the device is asked.
    // The result is true only if the device took the link.
    return isLettersAndDigits(asin) && device().openLink("amzn://apps/android?asin=" + asin);
}

} // namespace pipkinvale
