/*
 * Leads the child between the home screen, the category list and a category screen, taking down
 * the old screen before it shows the next. Taps come in through lambdas handed to the screens at
 * construction. The way in runs through OpenSubSelectionScreen and AfterSubSelection, the way back
 * through AddSelectionScreenNew, and m_core.currFrame and m_core.category are updated on the way.
 * A screen that fails to show falls back one level: category to list, list to home.
 */
#include "shell/MenuFlow.h"

#include "platform/core/Memory.h"
#include "services/Analytics.h"
#include "services/RateBox.h"
#include "services/RemoteConfigFirebase.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Global.h"
#include "shell/shared/ParticleSystem.h"
#include "shell/shared/SoundManagerAndroid.h"

namespace pipkinvale {
namespace {

constexpr int returnsPerRatingPrompt = 5;

Action withBackSound(Action action)
{
    return [action = std::move(action)] {
        sounds().playSound(backButtonSound);
        action();
    };
}

} // namespace

// Members are built in the order in which the header declares them, so m_handlers is filled before
// m_categoryScreen takes contentChosen from it. The parameter itself has been moved from by then.
MenuFlow::MenuFlow(ShellCore& core, Handlers handlers)
    : m_core(core), m_handlers(std::move(handlers)), m_popups(core, [this] { AddSelectionScreenNew({}); }),
      m_home({.left = [this] { AddSelectionScreenNew({.fromHomeScreen = true}); },
              .rateUsTapped = [this] { m_popups.rating.OnClickRating(); }}),
      m_train(listHandlers(), core.catalogue), m_boxLayout(listHandlers()),
      m_categoryScreen(core, {.chosen = m_handlers.contentChosen,
                              .backTapped = withBackSound([this] { OnClickSubSelectionBackButton(); })})
{
}

void MenuFlow::gotoHomeScreen()
{
    enterHome();
    m_home.AddHomeScreen();
}

void MenuFlow::OnClickHomeBackButton()
{
    RemoveSelectionScreenAndButtons();
    enterHome();
    m_home.StopHomeScreen();
    m_popups.raise();
}

void MenuFlow::OnClickSubSelectionBackButton()
{
    m_categoryScreen.RemoveSubSelectionScreenListeners();
    m_handlers.categoryLeft();
    AdsHandler::hideBannerAd();
    const auto leave = [this] {
        AdsHandler::followSwitch();
        m_core.transition.AddTransitionScreen(
            "transition2", [this] { AddSelectionScreenNew({.position = m_MainSelection_ScrollPoint}); });
    };
    m_core.pacer.adsForGames(m_scope, leave, InterstitialPacer::roundsPerAdvert, m_core.category.style().frameRate);
}

void MenuFlow::reopenCategory(bool counts)
{
    // Once RateBox reports that it is done the count stands still, so no further prompt falls due.
    if (counts && !RateBox::isDone())
        ++m_rateUsPopup;
    AdsHandler::hideBannerAd_forTop();
    AfterSubSelection(CategoryScreen::Entry::FromContent);
}

bool MenuFlow::isArriving() const
{
    return m_home.state() == HomeScreen::State::Intro || (m_list && !m_list->isReady());
}

CategoryList::Handlers MenuFlow::listHandlers()
{
    return {.categoryTapped = [this](const std::string& key) { OpenSubSelectionScreen(key); },
            .promotionTapped = [this](const std::string& tile) { m_popups.video.onClickMoreApps(tile); },
            .homeTapped = withBackSound([this] { OnClickHomeBackButton(); }),
            .settingsTapped = [this] { m_popups.settings.OnClickSettingButton(); }};
}

void MenuFlow::enterHome()
{
    m_core.currFrame = Screen::HomeScreen;
    AdsHandler::followSwitch();
    m_core.music.keepPlaying();
}

void MenuFlow::AddSelectionScreenNew(CategoryList::Entry entry)
{
    m_home.RemoveHomeScreen();
    m_categoryScreen.remove();
    RemoveSelectionScreenAndButtons();
    platform::returnFreeMemory();
    m_core.currFrame = Screen::SelectionScreen;
    m_core.music.keepPlaying();
    // The switch is read afresh on each visit. The old list must already be destroyed through
    // m_list, because the pointer may now turn to the other kind.
    if (RemoteConfigFirebase::isOldSelectionScreenActive_GP())
        m_list = &m_train;
    else
        m_list = &m_boxLayout;
    if (!m_list->show(entry))
        OnClickHomeBackButton();
}

void MenuFlow::RemoveSelectionScreenAndButtons()
{
    // Makes the call harmless when no list stands, as on the way back from content. The banner is
    // then left alone too, which is why reopenCategory hides it itself.
    if (!m_list)
        return;
    AdsHandler::hideBannerAd_forTop();
    m_list->destroy();
    m_list = nullptr;
}

void MenuFlow::OpenSubSelectionScreen(const std::string& key)
{
    AdsHandler::hideBannerAd_forTop();
    sounds().playSound(levelSelectSound);
    FirebaseHandler::fireEvent(FirebaseHandler::CATEGORY_OPENED_SUBSCRIBED, key);
    m_core.category = Category(key);
    // Must be read before the transition starts: its follow-on destroys the list and sets m_list
    // to null. With the box panel the name is empty, so that happens inside the call below.
    m_MainSelection_ScrollPoint = m_list->position();
    m_core.transition.AddTransitionScreen(m_list == &m_train ? "transition3" : "", [this] {
        m_core.music.keepPlaying();
        AfterSubSelection(CategoryScreen::Entry::FromList);
    });
}

void MenuFlow::AfterSubSelection(CategoryScreen::Entry entry)
{
    RemoveSelectionScreenAndButtons();
    ParticleSystem::startSystem();
    m_core.currFrame = Screen::SubSelectionScreen;
    // The list is already gone here, so a failed category screen means building it again, at the
    // position saved when the category was tapped.
    if (!m_categoryScreen.show(entry))
        return AddSelectionScreenNew({.position = m_MainSelection_ScrollPoint});

    // Counted returns one to four leave the banner its chance; the fifth resets the count and
    // shows the prompt instead. If the category screen fails on that fifth return, the count stays
    // at 5 and the prompt comes with the next category that opens.
    if (m_rateUsPopup >= returnsPerRatingPrompt) {
        m_rateUsPopup = 0;
        RateBox::showRateBox();
    } else if (m_core.category.style().showsBanner && Global::isAdsSupported()) {
        AdsHandler::showBannerAd();
    }
}

} // namespace pipkinvale
