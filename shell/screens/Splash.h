#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The logo and its jingle. No tap skips it.
class Splash {
public:
    /// Runs `ended` once the splash is gone.
    void AddSplashScreen(Action ended);

private:
    Scope m_scope;
};

} // namespace pipkinvale
