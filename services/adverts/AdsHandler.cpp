/*
 * Runs a top and a bottom banner and one interstitial on the main network, and passes
 * interstitials to the second network while the remote switch names it. Nothing is loaded on the
 * main network before its start-up callback has set m_isAdmob_initialized. An interstitial that
 * was shown is replaced at once; one that failed to load starts a pause, after which failed
 * banners may be tried again too. Callbacks from the service drive most of this, so the order in
 * which flags are set and objects dropped matters.
 */
#include "services/adverts/AdsHandler.h"

#include "services/RemoteConfigFirebase.h"
#include "services/ShellForServices.h"
#include "services/adverts/IronSourceAdsHandler.h"
#include "services/consent/UMPConsent.h"
#include "shell/shared/Global.h"

namespace pipkinvale {
namespace {

constexpr Duration topBannerDelay = 1s;
constexpr Duration backOffTime = 90s;

} // namespace

void AdsHandler::init()
{
    auto& self = current();
    if (!self.m_service)
        return;
    self.m_service->initialise(self.m_startUp, Audience{}, [&self] {
        self.m_isAdmob_initialized = true;
        // Consent is asked for only after the network has started.
        UMPConsent::getConsentData();
    });
}

void AdsHandler::followSwitch()
{
    // Either network is enough, but the remote switch can still turn adverts off.
    const bool hasNetwork = current().m_service || IronSourceAdsHandler::isSupported();
    Global::setAdsSupported(hasNetwork && RemoteConfigFirebase::showCountryAds());
}

void AdsHandler::check_n_showBannerAd_forTop()
{
    auto& self = current();
    if (!self.isServing() || !Global::isAdsSupported())
        return;
    // A new call replaces the delay still running, so the banner comes one second after the last
    // call.
    self.m_topDelay.close();
    self.m_topDelay.after(topBannerDelay, [&self] { self.show(self.m_top); });
}

void AdsHandler::hideBannerAd_forTop()
{
    // The delay has to go too, or a banner asked for just before would still appear after the
    // hiding.
    current().m_topDelay.close();
    current().m_top.hide();
}

void AdsHandler::showBannerAd()
{
    current().show(current().m_bottom);
}

void AdsHandler::hideBannerAd()
{
    current().m_bottom.hide();
}

void AdsHandler::loadBannerAds()
{
    current().load(current().m_bottom);
}

void AdsHandler::loadBannerAds_forTop()
{
    current().load(current().m_top);
}

void AdsHandler::loadInterstitialAd()
{
    if (RemoteConfigFirebase::IronSourceAds())
        return IronSourceAdsHandler::loadInterstitialAd();
    auto& self = current();
    if (!self.m_isAdmob_initialized)
        return;
    self.m_interstitialAd = self.m_service->loadInterstitial([&self](bool loaded) {
        if (loaded)
            return;
        // Set before the call below, which reads it to choose between the pause and an immediate
        // reload.
        self.m_interstitialFailed = true;
        destroyInterstitialAd();
    });
}

bool AdsHandler::isInterstitialReady()
{
    return isReady(current().m_interstitialAd) || IronSourceAdsHandler::is_InterstialAd_Ready();
}

void AdsHandler::showInterstitialAd()
{
    if (RemoteConfigFirebase::IronSourceAds())
        return IronSourceAdsHandler::showInterstitialAd();
    auto& self = current();
    if (!isReady(self.m_interstitialAd))
        return;
    // Cleared so that destroyInterstitialAd, which is handed to the advert as its callback, loads
    // the next one instead of pausing.
    self.m_interstitialFailed = false;
    self.m_interstitialAd->show(destroyInterstitialAd);
}

void AdsHandler::destroyInterstitialAd()
{
    auto& self = current();
    // An advert already gone is left alone, so a second call neither restarts the gate timer nor
    // loads again.
    if (!self.isServing() || !self.m_interstitialAd)
        return;
    self.m_interstitialAd.reset();
    ShellForServices::current().restartGateTimer();
    if (self.m_interstitialFailed)
        self.backOff();
    else
        loadInterstitialAd();
}

bool AdsHandler::isServing() const
{
    // Without a service the flag is never set, so whoever passes this check may use m_service.
    return m_isAdmob_initialized && !RemoteConfigFirebase::IronSourceAds();
}

void AdsHandler::load(BannerSlot& slot)
{
    if (!isServing())
        return;
    slot.banner = m_service->loadBanner(slot.format, [this, &slot](bool loaded) {
        // The failure is only noted here; show or forgive drops the banner later.
        if (!loaded)
            slot.failed = true;
        else if (&slot == &m_top && ShellForServices::current().isInGame())
            check_n_showBannerAd_forTop();
    });
}

void AdsHandler::show(BannerSlot& slot)
{
    // A failed slot loses its banner and asks for no other until forgive clears the flag.
    if (slot.failed)
        slot.banner.reset();
    else if (!slot.banner)
        load(slot);
    // Tested anew because load may just have filled the slot; it leaves it empty while the main
    // network is not serving.
    if (slot.banner)
        slot.banner->setShown(true);
}

void AdsHandler::BannerSlot::hide() const
{
    if (banner)
        banner->setShown(false);
}

void AdsHandler::backOff()
{
    // A further failure starts the 90 seconds afresh, so at most one retry is waiting.
    m_loadingTimer.close();
    m_loadingTimer.after(backOffTime, [this] {
        m_interstitialFailed = false;
        m_top.forgive();
        m_bottom.forgive();
        loadInterstitialAd();
    });
}

void AdsHandler::BannerSlot::forgive()
{
    // A banner that failed has nothing to show; kept, it would block its place for the rest of the run.
    if (std::exchange(failed, false))
        banner.reset();
}

} // namespace pipkinvale
