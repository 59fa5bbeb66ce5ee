/*
 * Slides a settings card in from above, wires its controls when it has landed, and slides it out
 * again. m_controls holds the slide-in and the taps and is closed as soon as leaving begins, while
 * m_scope holds the card until it is removed. A set m_panel is what counts as open, so it stays
 * set during the slide out. The language found on opening is kept and compared on the way out.
 */
#include "shell/popups/SettingsPopup.h"

#include "services/Analytics.h"
#include "services/Links.h"
#include "services/RemoteConfigFirebase.h"
#include "services/adverts/AdsHandler.h"
#include "services/consent/UMPConsent.h"
#include "shell/ShellClips.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

#include <utility>

namespace pipkinvale {
namespace {

constexpr double panelHeight = 1.02;
constexpr Duration slideInTime = 600ms;
constexpr Duration slideOutTime = 400ms;
constexpr int musicOnFrame = 1;
constexpr int musicOffFrame = 2;

struct Link {
    const char* button;
    const char* entry;
    void (*open)();
};
constexpr Link links[] = {
    {"privacypolicy", "Privacy Policy", Links::openPrivacyPolicy},
    {"termsofservice", "Term of Service", Links::openTermsOfService},
};

Point aboveScreen()
{
    return Global::at(0.5, -0.5);
}

} // namespace

void SettingsPopup::OnClickSettingButton()
{
    // Still true while the card slides away, so a tap in those 400 ms opens no second one.
    if (isOpen())
        return;
    sounds().playSound("SWFandMusic/ButtonSounds/GVduvizevud_setting button.mp3");
    FirebaseHandler::fireEvent(FirebaseHandler::SETTING, "Settings_clicked");
    // Without a clip m_panel stays null, so the popup still counts as closed and the next tap
    // tries again.
    if (const ClipPtr popup = openShellClip(m_scope, "InApp/SettingPopUpGP"))
        AddSettingPage(popup);
}

void SettingsPopup::AddSettingPage(const ClipPtr& popup)
{
    AdsHandler::hideBannerAd_forTop();
    m_previousLanguage = Global::currentLanguage();
    // The last close left this true. If it stayed so, OnClickCloseSetting() would return at once
    // on every later visit.
    m_isClosing = false;
    m_panel = popup->child("mc");
    const ClipPtr layer = AddNewCover(m_scope, "settingsPopup");
    layer->add(popup);

    Utilities::fillScreen(m_panel, panelHeight);
    writeLinks();
    showSoundSwitch();
    // Must be set before the frame is chosen, because the choice reads this visibility back.
    m_panel->child("UMPBtn")->setVisible(RemoteConfigFirebase::showCountryAds() && UMPConsent::isFormLoaded());
    // With neither links nor the consent button, the bottom row would stand empty on the card.
    const bool bottomRow = Links::hasPolicyPages() || m_panel->child("UMPBtn")->isVisible();
    m_panel->gotoAndStop(bottomRow ? "full" : "compact");
    m_controls.tween(m_panel, slideInTime).moveFrom(aboveScreen()).then([this] { offerControls(); });
    m_controls.tween(m_languageSelector.addLanguageSelector(layer), slideInTime).moveFrom(aboveScreen());
}

void SettingsPopup::OnClickCloseSetting()
{
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // a second gets true and returns. When nothing is open the flag is not touched.
    if (!isOpen() || std::exchange(m_isClosing, true))
        return;
    // Ends a slide-in that is still running, so that two tweens do not pull at the panel. The
    // slide out belongs to m_scope and outlives this.
    m_controls.close();
    m_languageSelector.destroyLanguageSelector();
    m_scope.tween(m_panel, slideOutTime).moveTo(aboveScreen()).then([this] { UnloadandRemoveSettingPopUp(); });
    reportLanguage();
    m_handlers.closing();
}

// Runs on opening and again from the language selector's callback, so it only sets what is there
// and adds no listeners.
void SettingsPopup::writeLinks() const
{
    for (const Link& link : links) {
        const ClipPtr button = m_panel->child(link.button);
        // A link with nowhere to go would only puzzle a parent.
        button->setVisible(Links::hasPolicyPages());
        loadFont::initFont(button->textField("txt"), Language::text(Language::SETTING_POPUP, link.entry));
    }
}

void SettingsPopup::showSoundSwitch() const
{
    m_panel->child("SoundBtn")->gotoAndStop(m_music.isSwitchedOn() ? musicOnFrame : musicOffFrame);
}

void SettingsPopup::offerControls()
{
    m_controls.onTap(m_panel->child("CloseBtn"), [this] {
        sounds().playSound(backButtonSound);
        OnClickCloseSetting();
    });
    m_controls.onTap(m_panel->child("RateBtn"), [this] {
        // On this path the card goes at once, without a slide, and closing() is not called.
        UnloadandRemoveSettingPopUp();
        reportLanguage();
        m_handlers.rateTapped();
    });
    m_controls.onTap(m_panel->child("SoundBtn"), [this] { OnClickSoundBtn(); });
    m_controls.onTap(m_panel->child("UMPBtn"), [] { UMPConsent::showForm(true); });
    // The array is static, so the reference each tap keeps outlives the loop.
    for (const Link& link : links)
        m_controls.onTap(m_panel->child(link.button), [&link] {
            sounds().playSound(backButtonSound);
            link.open();
        });
}

void SettingsPopup::OnClickSoundBtn()
{
    m_music.flipSwitch();
    showSoundSwitch();
}

void SettingsPopup::reportLanguage() const
{
    // Only the two ends are compared: a child who switches language and then switches back causes
    // no report.
    if (Global::currentLanguage() != m_previousLanguage)
        m_handlers.languageChanged();
}

void SettingsPopup::UnloadandRemoveSettingPopUp()
{
    // After an ordinary close this repeats a call already made; on the rating path it is the only
    // one.
    m_languageSelector.destroyLanguageSelector();
    m_scope.close();
    m_panel = nullptr;
}

} // namespace pipkinvale
