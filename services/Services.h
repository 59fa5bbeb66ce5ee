#pragma once

#include "services/Analytics.h"
#include "services/Links.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/adverts/AdsHandler.h"
#include "services/adverts/IronSourceAdsHandler.h"
#include "services/consent/Connectivity.h"
#include "services/consent/UMPConsent.h"
#include "services/consent/UMPLoadingScene.h"
#include "services/promotion/LanternfoxStyle_Moreapp.h"
#include "services/promotion/PromotionFeed.h"
#include "services/providers/Providers.h"

namespace pipkinvale {

/// The objects behind the static services of this folder. The app makes one after SharedServices and before
/// MainScript, which starts each service in its turn; making it starts nothing.
class Services {
public:
    explicit Services(const Settings& settings) : Services(settings, Providers::of(settings)) {}
    Services(const Settings& settings, Providers providers);

private:
    Providers m_providers;
    Links m_links;
    RemoteConfigFirebase m_remoteConfig;
    FirebaseHandler m_analytics;
    GameCompletionTimer m_playTime;
    RateBox m_rateBox;
    MoreApps m_stripFeed;
    SplashScreenMoreApps m_splashFeed;
    LanternfoxStyle_Moreapp m_grid;
    IronSourceAdsHandler m_secondAdverts;
    AdsHandler m_adverts;
    Connectivity m_connectivity;
    UMPLoadingScene m_consentScene;
    UMPConsent m_consent;
};

} // namespace pipkinvale
