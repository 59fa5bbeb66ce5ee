#pragma once

#include "shell/shared/Prelude.h"

#include <map>

namespace pipkinvale {

/// An entry of the language file, with the font of its language. One that the file lacks has no font.
struct Caption {
    std::string text;
    double size = 0;
    std::string font;

    /// With `count` in place of every "&12".
    Caption withCount(int count) const;
};

/// The texts of all languages, by block and entry.
class Language : public Current<Language> {
public:
    static constexpr const char* PARENTAL_GATE = "Parental Gate";
    static constexpr const char* DYNAMIC_MORE_APPS = "Dynamic MoreApps";
    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* RATEUS_POPUP = "RateUs Popup";
    static constexpr const char* SETTING_POPUP = "Setting Popup";
    static constexpr const char* SUBSELECTION_SCREEN = "SubSelection Screen";
    static constexpr const char* BOX_LAYOUT = "Box Layout";

    /// Loads "langXML.xml" on another thread, and runs `loaded` on a later turn. It never runs when the file is missing
    /// or broken.
    static void init(Scope& owner, Action loaded);

    /// In the current language.
    static Caption text(const std::string& block, const std::string& entry);
    static Caption textIn(const std::string& code, const std::string& block, const std::string& entry);

private:
    using Block = std::map<std::string, Caption>;
    /// By language code and name.
    using Texts = std::map<std::pair<std::string, std::string>, Block>;

    /// Throws a std::runtime_error for a broken file.
    static Texts read(const std::string& xml);

    Texts m_appTexts;
};

} // namespace pipkinvale
