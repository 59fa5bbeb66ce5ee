#pragma once

#include "shell/popups/Popups.h"
#include "shell/screens/CategoryScreen.h"
#include "shell/screens/HomeScreen.h"
#include "shell/screens/MainPanelGP.h"
#include "shell/screens/TrainList.h"

namespace pipkinvale {

/// The roads between the home screen, the category list and the category screens.
/// A screen whose clip cannot be loaded gives way to the one above it.
class MenuFlow {
public:
    struct Handlers {
        std::function<void(const ButtonRecord&)> contentChosen;
        /// The category screen is being left for the list, so content that it has asked for must not start.
        Action categoryLeft;
    };

    MenuFlow(ShellCore& core, Handlers handlers);

    /// The first arrival, with the intro.
    void gotoHomeScreen();
    /// From the category list to the home screen.
    void OnClickHomeBackButton();
    /// From a category screen to the list, through a chance for an interstitial.
    void OnClickSubSelectionBackButton();

    /// Content takes the place of the category screen.
    void closeCategory() { m_categoryScreen.remove(); }
    /// Back from content. Every fifth return that `counts` brings up the rating popup.
    void reopenCategory(bool counts);

    /// Whether the home screen's outro is playing, which is a transition of its own.
    bool isLeavingHome() const { return m_home.state() == HomeScreen::State::Outro; }
    /// Whether the home screen or the list is still on its way in, and takes no tap that leads on.
    bool isArriving() const;
    Popups& popups() { return m_popups; }
    const Popups& popups() const { return m_popups; }

private:
    CategoryList::Handlers listHandlers();
    void enterHome();
    /// Builds the list that the remote switch chooses, in place of any menu screen.
    void AddSelectionScreenNew(CategoryList::Entry entry);
    void RemoveSelectionScreenAndButtons();
    /// A category tile was tapped.
    void OpenSubSelectionScreen(const std::string& key);
    /// Puts up the category screen, with its banner or the rating popup.
    void AfterSubSelection(CategoryScreen::Entry entry);

    ShellCore& m_core;
    Handlers m_handlers;
    Popups m_popups;
    HomeScreen m_home;
    TrainList m_train;
    MainPanelGP m_boxLayout;
    CategoryScreen m_categoryScreen;
    /// The one of the two lists that is on show, or null.
    CategoryList* m_list = nullptr;
    /// Where the list stood when a category was chosen.
    double m_MainSelection_ScrollPoint = 0;
    /// Returns from content since the rating popup last came up.
    int m_rateUsPopup = 0;
    Scope m_scope;
};

} // namespace pipkinvale
