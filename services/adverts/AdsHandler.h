#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// The main advert network: two banners and the interstitial. Until it is initialised, and while the second
/// network serves, the banner operations do nothing, so callers need not ask first.
class AdsHandler : public Current<AdsHandler> {
public:
    explicit AdsHandler(AdvertService* service) : m_service(service) {}

    /// Starts the network, and then the consent request.
    static void init();
    /// Makes Global::isAdsSupported follow the remote switch. Without any network it stays off, whatever the switch
    /// says, so that no screen leaves room for a banner that cannot come.
    static void followSwitch();

    /// Shows the top banner a second from now, unless it is hidden before that.
    static void check_n_showBannerAd_forTop();
    static void hideBannerAd_forTop();
    /// The bottom banner.
    static void showBannerAd();
    static void hideBannerAd();
    /// Each replaces its banner with a new one, which is not shown.
    static void loadBannerAds();
    static void loadBannerAds_forTop();

    // These three serve whichever network is in use.
    static void loadInterstitialAd();
    static bool isInterstitialReady();
    static void showInterstitialAd();

    /// Drops the interstitial that is held and restarts the shell's gate timer. The next one is asked for at once,
    /// or after the back-off when this one failed.
    static void destroyInterstitialAd();

private:
    /// One place for a banner. After a failed load it stays empty until the back-off has passed.
    struct BannerSlot {
        Banner::Format format;
        std::unique_ptr<Banner> banner;
        bool failed = false;

        void hide() const;
        void forgive();
    };

    bool isServing() const;
    void load(BannerSlot& slot);
    void show(BannerSlot& slot);
    void backOff();

    AdvertService* m_service;
    bool m_isAdmob_initialized = false;
    BannerSlot m_top{Banner::Format::StandardAtTop};
    BannerSlot m_bottom{Banner::Format::AdaptiveAtBottom};
    std::unique_ptr<Interstitial> m_interstitialAd;
    bool m_interstitialFailed = false;
    Scope m_startUp;
    Scope m_topDelay;
    /// The back-off after a failed interstitial.
    Scope m_loadingTimer;
};

} // namespace pipkinvale
