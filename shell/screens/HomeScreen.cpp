/*
 * Runs the opening scene through its states: intro, rest, and an outro that is played only for one
 * kind of category list. m_scope holds the scene itself, and m_phase holds what belongs to the
 * current state, so closing m_phase is how one state gives way to the next. The rest state can be
 * reached from the intro or directly, and it opens the scene if there is none.
 */
#include "shell/screens/HomeScreen.h"

#include "platform/device/Device.h"
#include "services/Links.h"
#include "services/RemoteConfigFirebase.h"
#include "services/promotion/PromotionFeed.h"
#include "shell/ShellClips.h"
#include "shell/shared/FrameRates.h"
#include "shell/shared/Library.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

constexpr int restFrame = 195;
constexpr int outroFrame = 374;

constexpr double sceneHeight = 1.02;
constexpr double rateUsHeight = 0.15;
constexpr double promoHeight = 0.2;

} // namespace

void HomeScreen::AddHomeScreen()
{
    if (!open())
        return;
    m_state = State::Intro;
    m_scene->gotoAndPlay(1);
    m_phase.atFrame(m_scene, restFrame, [this] { StopHomeScreen(); });
}

void HomeScreen::StopHomeScreen()
{
    // Only an absent scene is opened. In other states the one on screen is taken to its rest
    // frame, and a failed opening leaves the state Absent.
    if (m_state == State::Absent && !open())
        return;
    // Drops the intro's frame watch when the intro is cut short, and the buttons of an earlier
    // rest, which would otherwise be added twice.
    m_phase.close();
    m_state = State::Resting;
    m_scene->gotoAndStop(restFrame);
    m_phase.onTap(m_scene, [this] { OnClickHomeScreen(); });
    addRateUs();
    addPromoClip();
    // Comes after the promo clip is attached, because the strip lifts that clip above itself.
    addDynamicMoreApps(m_promo);
}

void HomeScreen::RemoveHomeScreen()
{
    m_scope.close();
    m_screen = m_scene = m_promo = nullptr;
    m_state = State::Absent;
}

bool HomeScreen::open()
{
    RemoveHomeScreen();
    // If child() throws, m_screen is already set, which is why the handler removes the half-opened
    // screen before reporting.
    try {
        m_screen = requireScreen(m_scope, "MainFla/HomeScreen", "homeScreen");
        m_scene = m_screen->child("HomeScreen");
    } catch (const std::runtime_error& error) {
        // Every road in the app leads through this screen, so without it there is no way on.
        RemoveHomeScreen();
        device().fail(error.what());
        return false;
    }
    m_scene->gotoAndStop(1);
    Utilities::fillScreen(m_scene, sceneHeight);
    m_promo = Library::create("tavvyPromo", "tavvyPromo");
    Utilities::layOut(m_promo, promoHeight, Global::at(0, 1));
    stage().setFrameRate(frameRates::menu);
    return true;
}

void HomeScreen::addRateUs()
{
    const ClipPtr button = Library::create("rateUs", "rateUs");
    Utilities::scalingHeight(button, rateUsHeight);
    // The offset grows with the button: 120 by 80 goes to 90, 60.
    button->setPosition(Point{button->width(), button->height()} * 0.75);
    loadFont::initFont(button->textField("txt"), Language::text(Language::RATEUS_POPUP, "Rate US Btn"));
    m_phase.attach(button, m_screen);
    m_phase.onTap(button, m_handlers.rateUsTapped);
}

void HomeScreen::addPromoClip()
{
    m_phase.attach(m_promo, m_screen);
    m_phase.onTap(m_promo, [] { Links::openStorePage(StoreApp::Rhymes, "utm_source%3DGVduvizevud-homescreenvideo"); });
}

void HomeScreen::addDynamicMoreApps(const ClipPtr& promo)
{
    // Asked once for each rest. A feed that finishes later shows no strip until the scene is put
    // to rest again.
    if (!MoreApps::isLoadingDone())
        return;
    m_strip.emplace(promo);
    m_phase.onClose([this] { m_strip.reset(); });
}

void HomeScreen::OnClickHomeScreen()
{
    // Takes away the rating button, the promo and the strip together with the tap itself, so a
    // second tap cannot leave twice.
    m_phase.close();
    sounds().playSound("SWFandMusic/ButtonSounds/GVduvizevud_play button.mp3");
    stage().setFrameRate(frameRates::menu);
    // On this path the screen is left at once and m_state stays Resting.
    if (!RemoteConfigFirebase::isOldSelectionScreenActive_GP())
        return m_handlers.left();
    m_state = State::Outro;
    m_scene->gotoAndPlay(outroFrame);
    m_phase.atFrame(m_scene, m_scene->totalFrames(), m_handlers.left);
}

} // namespace pipkinvale
