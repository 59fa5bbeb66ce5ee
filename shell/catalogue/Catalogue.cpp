/*
 * Reads the button list into two flat vectors, categories and records, and answers lookups by
 * scanning the records.
 */
#include "shell/catalogue/Catalogue.h"

#include "platform/data/Json.h"
#include "platform/data/Strings.h"

namespace pipkinvale {

// With path "A^B" and name "C", a song gives "ExtraSounds/A/SWF/C.clip". With path "A", a game
// gives "SWFandMusic/A/SWF/C.clip" and a story game "SWFandMusic/A/C.clip".
std::string ButtonRecord::clipPath() const
{
    const std::string file = SWFName + ".clip";
    if (category.kind() == CategoryKind::Songs)
        return "ExtraSounds/" + textBefore(SwfDownloadPath, "^") + "/SWF/" + file;
    return "SWFandMusic/" + SwfDownloadPath + (category.kind() == CategoryKind::Games ? "/SWF/" : "/") + file;
}

Catalogue Catalogue::parse(std::string_view json)
{
    const Value document = readJson(json);
    Catalogue catalogue;
    for (const auto& [categoryKey, buttons] : document["ButtonsData"].record()) {
        // The reference holds through the inner loop, because m_categories grows only in the outer
        // one. Each record stores its own copy.
        const Category& category = catalogue.m_categories.emplace_back(categoryKey);
        for (const auto& [key, fields] : buttons.record())
            catalogue.m_records.push_back({category, key, fields["ASFileName"].text(), fields["SWFName"].text(),
                                           fields["SwfDownloadPath"].text()});
    }
    return catalogue;
}

const ButtonRecord* Catalogue::find(const std::string& categoryKey, const std::string& buttonKey) const
{
    // The first match wins. The pointer leads into m_records, so it must not outlive this
    // catalogue's contents.
    for (const ButtonRecord& record : m_records)
        if (record.category.key() == categoryKey && record.key == buttonKey)
            return &record;
    return nullptr;
}

int Catalogue::Count_gameNumber(const std::string& categoryKey) const
{
    return int(std::ranges::count(m_records, categoryKey, [](const auto& record) { return record.category.key(); }));
}

} // namespace pipkinvale
