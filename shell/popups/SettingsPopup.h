#pragma once

#include "shell/MenuMusic.h"
#include "shell/popups/LanguageSelectorPanel.h"

namespace pipkinvale {

/// The panel that slides down over the category list: music, language, the two legal pages, consent and rating.
class SettingsPopup {
public:
    struct Handlers {
        /// It is being left, with another language than it opened with.
        Action languageChanged;
        /// It has begun to slide away.
        Action closing;
        /// It is gone, to make room for the rating popup.
        Action rateTapped;
    };

    SettingsPopup(MenuMusic& music, Handlers handlers) : m_music(music), m_handlers(std::move(handlers)) {}

    /// Opens it, unless it is open.
    void OnClickSettingButton();
    /// Slides it away, unless it is on its way.
    void OnClickCloseSetting();
    /// Until it has slid away.
    bool isOpen() const { return m_panel != nullptr; }

private:
    void AddSettingPage(const ClipPtr& popup);
    void writeLinks() const;
    void showSoundSwitch() const;
    void offerControls();
    void OnClickSoundBtn();
    void reportLanguage() const;
    void UnloadandRemoveSettingPopUp();

    MenuMusic& m_music;
    Handlers m_handlers;
    LanguageSelectorPanel m_languageSelector{[this] { writeLinks(); }};
    ClipPtr m_panel;
    std::string m_previousLanguage;
    bool m_isClosing = false;
    Scope m_scope;
    Scope m_controls{m_scope};
};

} // namespace pipkinvale
