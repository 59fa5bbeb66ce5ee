/*
 * Covers the stage while the consent request is under way, and leaves by one of two ways: a timer,
 * or a call from UMPConsent when the outcome is known. The flag m_isUp decides whether such a call
 * still counts.
 */
#include "services/consent/UMPLoadingScene.h"

#include "services/consent/UMPConsent.h"
#include "services/promotion/LanternfoxStyle_Moreapp.h"
#include "services/promotion/PromotionFeed.h"
#include "shell/shared/Library.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

/// Keeps the scene from flashing by when the outcome is known already.
constexpr Duration shortestWait = 2s;
/// The way out when the request is slow, or was never made.
constexpr Duration longestWait = 6s;

} // namespace

void UMPLoadingScene::addLoadingScene()
{
    auto& self = current();
    self.m_scene.close();
    self.m_isUp = true;
    for (const char* symbol : {"UMPBg", "CircularLoading"}) {
        const auto layer = Library::create(symbol);
        Utilities::fillScreen(layer);
        self.m_scene.attach(layer, stage().handle());
    }
    // A failure known already leaves after 2 s. A request still under way has up to 6 s, unless
    // UMPConsent calls in sooner.
    if (UMPConsent::isFormLoaded())
        self.m_wait.after(shortestWait, presentForm);
    else
        self.m_wait.after(UMPConsent::isLoadingFail() ? shortestWait : longestWait, removeLoadingScene);
}

void UMPLoadingScene::presentForm()
{
    if (!checkForLoadingActive())
        return;
    // Otherwise the 6 s timer could take the scene away while the form is being read.
    current().m_wait.close();
    UMPConsent::showForm(true);
}

void UMPLoadingScene::removeLoadingScene()
{
    auto& self = current();
    // Clearing the flag first lets only one caller lead on, so the next screen is not opened
    // twice.
    if (!std::exchange(self.m_isUp, false))
        return;
    self.m_scene.close();
    if (SplashScreenMoreApps::isLoadingDone())
        LanternfoxStyle_Moreapp::show();
    else
        stage().dispatch(events::GoToHomeScreen);
}

} // namespace pipkinvale
