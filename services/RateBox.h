#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// Asks for a rating, and remembers in the store "RatingsDone" how often it did and whether one was given.
class RateBox : public Current<RateBox> {
public:
    explicit RateBox(RatingService* service) : m_service(service) {}

    static void init();
    /// The automatic prompt: counts it, and opens the app's own rating popup.
    static void showRateBox();
    /// After five stars: the store's own review where there is one, else the rating dialog.
    static void NativePopUp();

    static bool isDone();
    static void markDone();

private:
    RatingService* m_service;
    bool m_configured = false;
    Scope m_dialog;
};

} // namespace pipkinvale
