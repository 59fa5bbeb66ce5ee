#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Decides when play stops for an interstitial. Showing one closes a gate, which reopens 90 s after the advert
/// handlers last dropped one.
class InterstitialPacer {
public:
    /// Also the count with which the shell asks for a slot when there are no rounds.
    static constexpr int roundsPerAdvert = 3;

    InterstitialPacer() { restartGateTimer(); }

    /// Between rounds. Runs `next` before it returns; or, when an interstitial is due and `countGames` is a multiple
    /// of 3, at the end of a slot behind the loading overlay, and then at `frameRate`. Closing `owner` drops `next`.
    void adsForGames(Scope& owner, Action next, int countGames, double frameRate);
    /// On the way out of a game: the same whatever the count, and without the overlay and its lead-in.
    void forAdsDelay(Scope& owner, Action next);

    /// Still true while the slot's continuation runs.
    bool isInSlot() const { return m_isInSlot; }
    /// Takes the overlay down and drops the continuation.
    void cancelSlot();
    void restartGateTimer();

private:
    bool joinSlot(Scope& owner, Action next);
    bool isAdvertDue() const;
    /// Closes the gate, and ends the slot once the interstitial has had time to appear.
    void showADS(std::optional<double> frameRateAfter);
    void endSlot(std::optional<double> frameRate);

    /// The gate is open.
    bool m_showAdsTmr = true;
    bool m_isInSlot = false;
    std::vector<Action> m_continuations;
    /// Reopens the gate.
    Scope m_myTimer;
    Scope m_slot;
};

} // namespace pipkinvale
