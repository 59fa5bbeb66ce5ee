/*
 * Each constructor hands on to the next: the path becomes Settings, these yield the Providers, and
 * the last one fills the members.
 */
#include "app/App.h"

#include "app/Games.h"

namespace pipkinvale {

App::App(const std::string& settingsPath) : App(settingsPath.empty() ? Settings{} : Settings::read(settingsPath)) {}

App::App(const Settings& settings) : App(settings, Providers::of(settings), allGames()) {}

App::App(const Settings& settings, Providers providers, GameRegistry games)
    : m_services(settings, std::move(providers)), m_games(std::move(games))
{
}

} // namespace pipkinvale
