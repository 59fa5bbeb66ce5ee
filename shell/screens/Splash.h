#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The logo and its jingle. No tap skips it.
class Splash {
public:
    /// Runs `ended` on the last frame, which stays until the splash is removed.
    void AddSplashScreen(Action ended);
    void RemoveSplashScreen() { m_scope.close(); }

private:
    Scope m_scope;
};

} // namespace pipkinvale
