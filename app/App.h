#pragma once

#include "services/Services.h"
#include "shell/MainScript.h"
#include "shell/shared/SharedServices.h"

namespace pipkinvale {

/// The whole app, on a platform::Runtime that outlives it. Making one starts it with the splash.
class App {
public:
    /// With an empty path every outside service is off. Throws std::runtime_error for a file that cannot be read.
    explicit App(const std::string& settingsPath = {});
    /// With other services and games than the app's own.
    App(const Settings& settings, Providers providers, GameRegistry games);

    MainScript& shell() { return m_shell; }
    const GameRegistry& games() const { return m_games; }

private:
    explicit App(const Settings& settings);

    SharedServices m_sharedServices;
    Services m_services;
    GameRegistry m_games;
    MainScript m_shell{m_games};
};

} // namespace pipkinvale
