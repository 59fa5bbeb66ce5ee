#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The full-screen overlay around an interstitial. It stays until every showing has been taken down.
class LoadingScreenGP : public Current<LoadingScreenGP> {
public:
    /// Loads the overlay. Without it, showings are counted and nothing is seen.
    static void init();
    /// Sets the frame rate to 24.
    static void addLoadingScreen();
    /// The last one sets the frame rate to 60.
    static void removeLoadingScreen();

private:
    /// The overlay; null until it has loaded.
    ClipPtr m_loaderMc;
    int m_count = 0;
    Scope m_file;
};

} // namespace pipkinvale
