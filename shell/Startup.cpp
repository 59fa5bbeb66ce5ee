/*
 * Brings the app from launch to its first screen along two chains that the constructor sets off.
 * One starts with the language and goes on to the services, the song list and the catalogue; the
 * other waits for the splash to finish and then picks the consent form, the promotion grid or
 * home. The second does not check whether the first has succeeded, so the songs or the catalogue
 * may still be empty when the menus open.
 */
#include "shell/Startup.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "services/Analytics.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/adverts/AdsHandler.h"
#include "services/adverts/IronSourceAdsHandler.h"
#include "services/consent/Connectivity.h"
#include "services/consent/UMPConsent.h"
#include "services/consent/UMPLoadingScene.h"
#include "services/promotion/LanternfoxStyle_Moreapp.h"
#include "services/promotion/PromotionFeed.h"
#include "shell/shared/ContentLookup.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/LoadingScreenGP.h"
#include "shell/shared/ParticleSystem.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

/// False, with `data` left empty and the reason logged, when its file is missing or broken.
template <class Data>
bool readInto(Data& data, const std::string& path)
{
    auto read = readAppFile(path, Data::parse);
    if (read)
        data = std::move(*read);
    return read.has_value();
}

void Ads_init()
{
    if (RemoteConfigFirebase::IronSourceAds())
        IronSourceAdsHandler::init();
    else
        AdsHandler::init();
}

bool needsConsent()
{
    // All four conditions must hold, and the tests stop at the first that fails. A stored consent
    // or the IronSource setting is enough to skip the form.
    return !contains(lower(device().profile().systemName), "win") && !RemoteConfigFirebase::IronSourceAds() &&
           !UMPConsent::isConsentStored() && RemoteConfigFirebase::showCountryAds();
}

void goHome()
{
    stage().dispatch(events::GoToHomeScreen);
}

} // namespace

Startup::Startup(ShellCore& core) : m_core(core)
{
    MoreApps::init();
    SplashScreenMoreApps::init();
    Language::init(m_scope, [this] { startServices(); });
    ParticleSystem::startSystem();
    m_splash.AddSplashScreen([this] { AfterSplash(); });
}

void Startup::startServices()
{
    loadFont::init();
    FirebaseHandler::init();
    // Ads_init is handed over instead of being called here, since it chooses the ad service by a
    // remote setting.
    RemoteConfigFirebase::setup(m_scope, Ads_init);
    loadXML();
}

void Startup::loadXML()
{
    // A song list that cannot be read ends the chain: the loading screen, the catalogue and the
    // rating box are then not set up.
    if (!readInto(m_core.songs, "practice.xml"))
        return;
    LoadingScreenGP::init();
    LoadButtonData();
}

void Startup::LoadButtonData()
{
    if (readInto(m_core.catalogue, "AppButtonsData.txt"))
        RateBox::init();
}

void Startup::AfterSplash()
{
    stage().setFrameRate(frameRates::standard);
    // The splash stays up while the network is probed, which a slow server can draw out.
    const auto goOnTo = [this](Action screen) {
        // Only wraps the step: the splash goes when the returned action runs, just before the next
        // screen is put up. The branch without consent runs it at once through the trailing
        // parentheses.
        return [this, screen] {
            m_splash.RemoveSplashScreen();
            screen();
        };
    };
    if (needsConsent())
        Connectivity::checkInternetConnection(m_scope, goOnTo(UMPLoadingScene::addLoadingScene), goOnTo(goHome));
    else
        goOnTo(SplashScreenMoreApps::isLoadingDone() ? LanternfoxStyle_Moreapp::show : goHome)();
    if (RemoteConfigFirebase::showCountryAds())
        AdsHandler::loadInterstitialAd();
}

} // namespace pipkinvale
