#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The language button of the settings, and the list of languages that a tap opens in its place.
class LanguageSelectorPanel {
public:
    /// `chosen` runs once a language has become the current one.
    explicit LanguageSelectorPanel(Action chosen) : m_chosen(std::move(chosen)) {}

    /// Puts up the button, in the current language, in place of a button or a list that is there.
    ClipPtr addLanguageSelector(ClipPtr layer);
    void destroyLanguageSelector() { m_scope.close(); }

private:
    /// Opens the list in place of the button.
    void show(const ClipPtr& button);
    ClipPtr makeRow(const std::string& code, const ClipPtr& layer);

    Action m_chosen;
    Scope m_scope;
};

} // namespace pipkinvale
