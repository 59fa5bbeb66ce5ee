#include "shell/shared/Language.h"

#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "shell/shared/ContentLookup.h"
#include "shell/shared/Global.h"

namespace pipkinvale {
namespace {

Caption captionOf(const XmlElement& entry, const XmlElement& language)
{
    std::string text = trimmed(entry.text);
    if (const auto at = text.find("&lt"); at != std::string::npos)
        text.replace(at, 3, "<");
    return {text, toDouble(entry.attribute("size")).value_or(0), language.attribute("customFontClass")};
}

} // namespace

Caption Caption::withCount(int count) const
{
    return {replaceAll(text, "&12", std::to_string(count)), size, font};
}

void Language::init(Scope& owner, Action loaded)
{
    owner.soon([loaded = std::move(loaded)] {
        if (current().read() && loaded)
            loaded();
    });
}

Caption Language::text(const std::string& block, const std::string& entry)
{
    return textIn(Global::currentLanguage(), block, entry);
}

Caption Language::textIn(const std::string& code, const std::string& block, const std::string& entry)
{
    const auto& blocks = current().m_appTexts;
    const auto found = blocks.find({code, block});
    return found != blocks.end() && found->second.contains(entry) ? found->second.at(entry) : Caption{};
}

bool Language::read()
{
    const auto root = readAppFile("langXML.xml", [](const std::string& xml) { return readXml(xml); });
    if (!root)
        return false;
    for (const XmlElement& language : root->children) {
        for (const XmlElement* block : language.all("Block")) {
            Block entries;
            for (const XmlElement* entry : block->all("Entry"))
                entries[entry->attribute("name")] = captionOf(*entry, language);
            m_appTexts[{language.name, block->attribute("name")}] = std::move(entries);
        }
    }
    return true;
}

} // namespace pipkinvale
