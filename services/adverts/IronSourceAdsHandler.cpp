/*
 * Keeps one interstitial of the second network on hand. Showing it, finding none ready and a
 * failed load all lead to destroyInterstitialAd, which asks for the next one. Until the service
 * reports that it has started, a load does nothing.
 */
#include "services/adverts/IronSourceAdsHandler.h"

#include "services/ShellForServices.h"

namespace pipkinvale {

void IronSourceAdsHandler::init()
{
    if (auto& self = current(); self.m_service)
        self.m_service->initialise(self.m_startUp, Audience{}, [&self] { self.m_started = true; });
}

void IronSourceAdsHandler::loadInterstitialAd()
{
    constexpr int failureLimit = 20;
    auto& self = current();
    if (!self.m_started)
        return;
    self.m_interstitial = self.m_service->loadInterstitial([&self](bool loaded) {
        // Failures 1 to 19 ask again; the 20th does not, which ends the chain. The count is not
        // reset by a load that succeeds.
        if (!loaded && ++self.m_InterstitialAdfailed < failureLimit)
            destroyInterstitialAd();
    });
}

void IronSourceAdsHandler::showInterstitialAd()
{
    if (is_InterstialAd_Ready())
        current().m_interstitial->show(destroyInterstitialAd);
    else
        destroyInterstitialAd();
}

bool IronSourceAdsHandler::is_InterstialAd_Ready()
{
    return isReady(current().m_interstitial);
}

void IronSourceAdsHandler::destroyInterstitialAd()
{
    ShellForServices::current().restartGateTimer();
    loadInterstitialAd();
}

} // namespace pipkinvale
