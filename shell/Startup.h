#pragma once

#include "shell/ShellCore.h"
#include "shell/screens/Splash.h"

namespace pipkinvale {

/// Shows the splash, and behind it reads the data files and starts the services, each in its turn. After the splash
/// it leads on to the consent form, the promotion grid or the home screen; every one of these roads ends with
/// "GoToHomeScreen".
class Startup {
public:
    explicit Startup(ShellCore& core);

private:
    void startServices();
    /// The song list, and then all that waits for it.
    void loadXML();
    /// The catalogue.
    void LoadButtonData();
    void AfterSplash();

    ShellCore& m_core;
    Splash m_splash;
    Scope m_scope;
};

} // namespace pipkinvale
