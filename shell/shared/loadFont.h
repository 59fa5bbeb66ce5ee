#pragma once

#include "shell/shared/Language.h"

#include <set>

namespace pipkinvale {

/// Writes captions in their language's font:
///
///     loadFont::initFont(popup->textField("title"), Language::text(Language::SETTING_POPUP, "Privacy Policy"));
class loadFont : public Current<loadFont> {
public:
    /// Reads "loadFonts.clip". Its fonts are usable on return.
    static void init();

    /// A caption that is missing, or whose font is, leaves the field as it was.
    static void initFont(const TextFieldPtr& field, const Caption& caption, Color color = Color::rgb(0x000000));

private:
    std::set<std::string> m_fonts;
};

} // namespace pipkinvale
