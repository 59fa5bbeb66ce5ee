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
    void adsOnLeaving(Scope& owner, Action next);

    /// Still true while the slot's continuation runs.
    bool isInSlot() const { return m_isInSlot; }
    /// Takes the overlay down and drops the continuation.
    void cancelSlot();
    void restartGateTimer();

private:
    bool joinSlot(Scope& owner, Action next);
    bool isAdvertDue() const;
    void showAdvert(std::optional<double> frameRateAfter);
    void endSlot(std::optional<double> frameRate);

    bool m_isGateOpen = true;
    bool m_isInSlot = false;
    std::vector<Action> m_continuations;
    Scope m_gateTimer;
    Scope m_slot;
};

} // namespace pipkinvale
