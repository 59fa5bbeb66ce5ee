#pragma once

#include "shell/catalogue/Category.h"

namespace pipkinvale {

/// Ties a content button to its class and its clip.
struct ButtonRecord {
    Category category;
    /// The button's instance name.
    std::string key;
    /// The name under which the game is registered; empty for a song.
    std::string ASFileName;
    std::string SWFName;
    std::string SwfDownloadPath;

    /// The content clip's file. A drawing lesson has none.
    std::string clipPath() const;
};

/// All that the app offers, as "AppButtonsData.txt" lists it.
class Catalogue {
public:
    /// Throws ParseError.
    static Catalogue parse(std::string_view json);

    /// Both in the order of the file.
    const std::vector<Category>& categories() const { return m_categories; }
    const std::vector<ButtonRecord>& records() const { return m_records; }

    /// Null when the category has no such button.
    const ButtonRecord* find(const std::string& categoryKey, const std::string& buttonKey) const;
    int Count_gameNumber(const std::string& categoryKey) const;

private:
    std::vector<Category> m_categories;
    std::vector<ButtonRecord> m_records;
};

} // namespace pipkinvale
