#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// The second advert network, which has interstitials only. AdsHandler passes requests on to it.
class IronSourceAdsHandler : public Current<IronSourceAdsHandler> {
public:
    explicit IronSourceAdsHandler(AdvertService* service) : m_service(service) {}

    static bool isSupported() { return current().m_service != nullptr; }
    static void init();
    static void loadInterstitialAd();
    /// Asks for a new one when none is ready.
    static void showInterstitialAd();
    static bool is_InterstialAd_Ready();

private:
    /// Restarts the gate timer, and asks for the next one.
    static void destroyInterstitialAd();

    AdvertService* m_service;
    bool m_started = false;
    std::unique_ptr<Interstitial> m_interstitial;
    /// Failed loads in the whole run.
    int m_InterstitialAdfailed = 0;
    Scope m_startUp;
};

} // namespace pipkinvale
