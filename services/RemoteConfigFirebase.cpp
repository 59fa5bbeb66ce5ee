/*
 * Copies three remote flags into stores on the disk and answers from there. The getters therefore
 * work before the fetch, after a failed one and without a service.
 */
#include "services/RemoteConfigFirebase.h"

#include "platform/storage/Store.h"

namespace pipkinvale {
namespace {

struct Switch {
    const char* remoteKey;
    const char* storeName;
    const char* field;
    // The answer while nothing is stored: adverts are on, the other two switches off.
    bool untilFetched;

    bool isOn() const { return store(storeName).get(field).boolean(untilFetched); }
};

constexpr Switch adverts{"Show_Ads", "CountryWiseAds", "showCountryAds", true};
constexpr Switch boxLayout{"Selection_Screen_GP", "BoxLayout_GP", "showBoxLayout", false};
constexpr Switch secondNetwork{"ironsource_russia_gp", "ironSource_gp", "ironSoruceAds", false};

} // namespace

void RemoteConfigFirebase::setup(Scope& owner, Action fetched)
{
    FlagService* service = current().m_service;
    // Without a service `fetched` does not run either, so no caller may depend on it.
    if (!service)
        return;
    service->fetch(owner, [service, fetched = std::move(fetched)](bool succeeded) {
        if (!succeeded)
            return;
        // The first write that fails ends the loop: the switches after it keep their earlier
        // values, and `fetched` does not run.
        for (const Switch& each : {adverts, boxLayout, secondNetwork})
            if (!store(each.storeName).set(each.field, service->flag(each.remoteKey)))
                return;
        fetched();
    });
}

bool RemoteConfigFirebase::showCountryAds()
{
    return adverts.isOn();
}

bool RemoteConfigFirebase::isOldSelectionScreenActive_GP()
{
    // The stored flag means the box layout, so the answer is its opposite: the default false gives
    // the old screen.
    return !boxLayout.isOn();
}

bool RemoteConfigFirebase::IronSourceAds()
{
    return secondNetwork.isOn();
}

} // namespace pipkinvale
