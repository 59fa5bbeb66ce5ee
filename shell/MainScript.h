#pragma once

#include "services/ShellForServices.h"
#include "shell/DoubleTapGuard.h"
#include "shell/Lifecycle.h"
#include "shell/Startup.h"
#include "shell/shared/GameShell.h"

namespace pipkinvale {

/// The app's controller: it owns the shell's screens and flows, and is their face to games and services.
/// Making it starts the app with the splash.
///
/// These instance names are on the stage while their screen is:
///
///     splashScreen
///     homeScreen       HomeScreen, rateUs, tavvyPromo
///     categoryList     homeButton, settingButton, a tile for each category key
///     categoryScreen   a button for each button key
///     homeButton       the back button of category screens and content
///     settingsPopup, ratingPopup, promotionVideo, transition, victory, btnPause, songPause
class MainScript final : public GameShell, public ShellForServices {
public:
    explicit MainScript(const GameRegistry& games);

    static MainScript& Instance() { return static_cast<MainScript&>(GameShell::current()); }

    // Where the app is

    Screen currFrame() const { return m_core.currFrame; }
    /// Whether a transition, an interstitial slot or a way back is under way.
    bool isBetweenScreens() const { return m_lifecycle.isBetweenScreens(); }
    /// Whether the screen has arrived, and takes the taps that lead on.
    bool isReady() const;
    bool isPopupOpen() const { return m_menus.popups().isAnyOpen(); }
    bool isCelebrating() const { return m_content.isCelebrating(); }
    /// Empty until start-up has read it, early in the splash.
    const Catalogue& catalogue() const { return m_core.catalogue; }
    /// The category that was opened last.
    const Category& category() const { return m_core.category; }
    /// The content that is being launched or is running.
    const std::optional<Visit>& visit() const { return m_content.visit(); }

    // For games

    void adsForGames(Scope& owner, Action next, int countGames) override;
    ClipPtr homeButton() const override { return m_core.backButton.clip(); }
    void AddBackButton() override { m_core.backButton.add(); }
    void RemoveBackButton() override { m_core.backButton.remove(); }

    // For services

    void restartGateTimer() override { m_core.pacer.restartGateTimer(); }
    bool isInGame() const override { return currFrame() == Screen::Games || currFrame() == Screen::StoryGames; }
    void promotionGridShown() override { m_core.currFrame = Screen::GridMoreApps; }
    void promptForRating() override { m_menus.popups().rating.OnClickRating(); }

private:
    void makeRoomForContent();

    ShellCore m_core;
    MenuFlow m_menus;
    ContentFlow m_content;
    Lifecycle m_lifecycle{m_core, m_menus, m_content};
    DoubleTapGuard m_doubleTapGuard{[this] { return !visit(); }};
    Startup m_startup{m_core};
    Scope m_scope;
};

} // namespace pipkinvale
