/*
 * Loads the captions of all languages into one map and looks them up by language, block and entry.
 * init() reads the file on the calling thread, parses it on a worker and stores the result in the
 * callback, so lookups before that find nothing. A lookup that fails gives an empty caption and
 * never throws.
 */
#include "shell/shared/Language.h"

#include "platform/core/Workers.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "shell/shared/ContentLookup.h"
#include "shell/shared/Global.h"

#include <variant>

namespace pipkinvale {
namespace {

Caption captionOf(const XmlElement& entry, const XmlElement& language)
{
    std::string text = trimmed(entry.text);
    // Only the first "&lt" is replaced, and just its three characters: "2 &lt 3" becomes "2 < 3".
    if (const auto at = text.find("&lt"); at != std::string::npos)
        text.replace(at, 3, "<");
    // A size that is absent or no number becomes 0. The font comes from the language element, so
    // all its entries share it.
    return {text, toDouble(entry.attribute("size")).value_or(0), language.attribute("customFontClass")};
}

} // namespace

Caption Caption::withCount(int count) const
{
    return {replaceAll(text, "&12", std::to_string(count)), size, font};
}

void Language::init(Scope& owner, Action loaded)
{
    constexpr const char* file = "langXML.xml";
    auto text = readAppFile(file, [](const std::string& bytes) { return bytes; });
    if (!text)
        return;
    // The texts of all the languages take several milliseconds to read, and the splash, whose first frame would wait
    // for them, shows none.
    const auto parse = [text = std::move(*text)]() -> std::variant<Texts, std::string> {
        // The error is carried back as a string in the variant, so that it is logged in the
        // callback and not on the worker.
        try {
            return read(text);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    workers().run(owner, parse, [loaded = std::move(loaded)](std::variant<Texts, std::string> texts) {
        if (const auto* fault = std::get_if<std::string>(&texts))
            return logError(std::string(file) + ": " + *fault);
        // Stored before `loaded` runs, so that it can already look texts up.
        current().m_appTexts = std::move(std::get<Texts>(texts));
        if (loaded)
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
    // Both levels are checked before at(), which would throw for a missing entry.
    return found != blocks.end() && found->second.contains(entry) ? found->second.at(entry) : Caption{};
}

Language::Texts Language::read(const std::string& xml)
{
    Texts texts;
    // The name of each child element of the root serves as the language code in the key.
    for (const XmlElement& language : readXml(xml).children) {
        for (const XmlElement* block : language.all("Block")) {
            Block entries;
            for (const XmlElement* entry : block->all("Entry"))
                entries[entry->attribute("name")] = captionOf(*entry, language);
            // A block that appears twice in one language replaces the earlier one whole; the
            // entries are not merged.
            texts[{language.name, block->attribute("name")}] = std::move(entries);
        }
    }
    return texts;
}

} // namespace pipkinvale
