/*
 * Runs the consent request as a chain: connectivity check, information update, form load. Each
 * step ends in the next one or in fail, and the outcome is kept in the state and passed on to
 * UMPLoadingScene. An answer that gives consent is stored, the adverts are loaded anew, and the
 * chain starts again for the next form.
 */
#include "services/consent/UMPConsent.h"

#include "platform/storage/Store.h"
#include "services/adverts/AdsHandler.h"
#include "services/consent/Connectivity.h"
#include "services/consent/UMPLoadingScene.h"

namespace pipkinvale {
namespace {

constexpr const char* statusStore = "UMPStatus";
constexpr const char* statusKey = "status";

} // namespace

void UMPConsent::getConsentData()
{
    auto& self = current();
    self.m_request.close();
    self.m_state = State::Waiting;
    Connectivity::checkInternetConnection(
        self.m_request, [&self] { self.updateInformation(); }, [&self] { self.fail(); });
}

void UMPConsent::showForm(bool isCompulsory)
{
    if (!isFormLoaded())
        return;
    auto& self = current();
    const ConsentStatus status = self.m_service->status();
    if (!isCompulsory && status != ConsentStatus::Required && status != ConsentStatus::Unknown)
        return;
    self.m_form.close();
    self.m_service->showForm(self.m_form, [&self] { self.formDismissed(); });
}

bool UMPConsent::isConsentStored()
{
    return store(statusStore).has(statusKey);
}

void UMPConsent::updateInformation()
{
    // Without a service the request fails even when the device is online.
    if (!m_service)
        return fail();
    m_service->updateInformation(m_request, [this](bool updated) {
        // No form to show counts as a failure too, so that the loading scene moves on at once.
        if (updated && m_service->isFormAvailable())
            loadForm();
        else
            fail();
    });
}

void UMPConsent::loadForm()
{
    m_service->loadForm(m_request, [this](bool loaded) {
        if (!loaded)
            return fail();
        m_state = State::FormLoaded;
        UMPLoadingScene::presentForm();
    });
}

void UMPConsent::fail()
{
    m_state = State::Failed;
    UMPLoadingScene::removeLoadingScene();
}

void UMPConsent::formDismissed()
{
    if (m_service->status() != ConsentStatus::Obtained)
        return UMPLoadingScene::removeLoadingScene();
    store(statusStore).set(statusKey, true);
    UMPLoadingScene::removeLoadingScene();
    AdsHandler::destroyInterstitialAd();
    AdsHandler::loadBannerAds_forTop();
    AdsHandler::loadBannerAds();
    // Puts the state back to Waiting. The scene was taken down above, so the outcome of this
    // request neither presents a form nor leads on by itself.
    getConsentData();
}

} // namespace pipkinvale
