#pragma once

#include "shell/ShellCore.h"
#include "shell/popups/PromotionVideo.h"
#include "shell/popups/RatingPopup.h"
#include "shell/popups/SettingsPopup.h"

namespace pipkinvale {

/// All that opens over a menu screen, and what that screen gets back when it closes.
class Popups {
public:
    /// `relabelList` builds the category list again in a new language.
    Popups(ShellCore& core, Action relabelList);

    bool isAnyOpen() const { return settings.isOpen() || rating.layer() || video.layer(); }
    /// Keeps those that the back key leaves open above the screen to which it has led.
    void raise() const;

    SetParentalGate gate;
    PromotionVideo video;
    RatingPopup rating;
    SettingsPopup settings;

private:
    void restoreBanner() const;
    void restoreFrameRate() const;

    const ShellCore& m_core;
};

} // namespace pipkinvale
