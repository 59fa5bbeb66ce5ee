/*
 * Decides whether to run the caller's next step at once or hold it for an advert slot. A slot
 * collects continuations, shows the interstitial and ends on a timer, not on the advert's
 * dismissal. One scope holds the slot's timers and its overlay, so closing it clears both.
 */
#include "shell/InterstitialPacer.h"

#include "services/adverts/AdsHandler.h"
#include "shell/shared/Global.h"
#include "shell/shared/LoadingScreenGP.h"
#include "shell/shared/SoundManagerAndroid.h"

#include <utility>

namespace pipkinvale {
namespace {

constexpr Duration gateTime = 90s;
constexpr Duration leadIn = 1200ms;
constexpr Duration timeToAppear = 2s;

} // namespace

void InterstitialPacer::adsForGames(Scope& owner, Action next, int countGames, double frameRate)
{
    // Counts 3 and 6 can open a slot, and so can 0; counts 1 and 2 go straight on.
    if (countGames % roundsPerAdvert != 0 || !isAdvertDue())
        return next();
    if (!joinSlot(owner, std::move(next)))
        return;
    LoadingScreenGP::addLoadingScreen();
    m_slot.onClose([] { LoadingScreenGP::removeLoadingScreen(); });
    m_slot.after(leadIn, [this, frameRate] {
        sounds().pauseBG();
        showADS(frameRate);
    });
}

void InterstitialPacer::forAdsDelay(Scope& owner, Action next)
{
    cancelSlot();
    if (!isAdvertDue())
        return next();
    // The slot was just cancelled, so this caller always opens it and the result needs no check.
    joinSlot(owner, std::move(next));
    showADS(std::nullopt);
}

void InterstitialPacer::cancelSlot()
{
    m_slot.close();
    m_continuations.clear();
    m_isInSlot = false;
}

void InterstitialPacer::restartGateTimer()
{
    m_myTimer.close();
    m_myTimer.after(gateTime, [this] { m_showAdsTmr = true; });
}

/// True for the caller that opens the slot; a later one only waits for its end.
bool InterstitialPacer::joinSlot(Scope& owner, Action next)
{
    m_continuations.push_back(owner.once<>(std::move(next)));
    return !std::exchange(m_isInSlot, true);
}

bool InterstitialPacer::isAdvertDue() const
{
    return Global::isAdsSupported() && m_showAdsTmr && AdsHandler::isInterstitialReady();
}

void InterstitialPacer::showADS(std::optional<double> frameRateAfter)
{
    m_showAdsTmr = false;
    m_slot.after(timeToAppear, [this, frameRateAfter] { endSlot(frameRateAfter); });
    AdsHandler::showInterstitialAd();
}

void InterstitialPacer::endSlot(std::optional<double> frameRate)
{
    m_slot.close();
    if (frameRate)
        stage().setFrameRate(*frameRate);
    // The list is emptied before it is run, so a continuation can change it without disturbing the
    // loop. The slot flag falls only afterwards.
    for (const Action& next : std::exchange(m_continuations, {}))
        runGuarded(next);
    m_isInSlot = false;
}

} // namespace pipkinvale
