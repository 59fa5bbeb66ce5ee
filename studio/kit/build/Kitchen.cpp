/*
 * Carries out what one recipe asks for: clips and plain files are written into the pack at once,
 * while sounds are only queued along with their target path. Each output passes through claim(),
 * which records it in the dish, and data requests are noted there before they go on to the
 * ingredients.
 */
#include "studio/kit/build/Kitchen.h"

#include "platform/clip/ClipFormat.h"
#include "studio/kit/Files.h"

namespace studio {

Kitchen::Kitchen(std::string recipe, std::filesystem::path pack, const Ingredients& ingredients)
    : m_recipe(std::move(recipe)), m_pack(std::move(pack)), m_ingredients(ingredients)
{
}

void Kitchen::clip(const std::string& path, const Clip& root, const std::map<std::string, Clip>& exports,
                   const std::map<std::string, Font>& fonts)
{
    platform::ClipDocument document{root.bake()};
    for (const auto& [name, symbol] : exports)
        document.exports[name] = symbol.bake();
    for (const auto& [name, font] : fonts)
        document.fonts[name] = fontFile(font);
    const std::string bytes = platform::writeClip(document);
    // Reading the bytes back comes before file() claims the path, so a clip that the reader
    // rejects leaves nothing in the pack.
    try {
        platform::readClip(bytes);
    } catch (const platform::ClipFormatError& error) {
        throw std::runtime_error("the app would refuse \"" + path + "\": " + error.what());
    }
    file(path + platform::clipExtension, bytes);
}

void Kitchen::sound(const std::string& path, const Sound& sound)
{
    if (!path.ends_with(".mp3"))
        throw std::invalid_argument("the sound \"" + path + "\" does not end in .mp3");
    m_soundOrders.push_back({m_recipe, claim(path), sound});
}

void Kitchen::file(const std::string& path, const std::string& bytes)
{
    writeFile(claim(path), bytes);
}

std::string Kitchen::data(const std::string& name)
{
    m_dish.uses.dataFiles.insert(name);
    return m_ingredients.data(name);
}

std::vector<std::string> Kitchen::dataNames()
{
    m_dish.uses.dataNames = true;
    return m_ingredients.dataNames();
}

std::filesystem::path Kitchen::claim(const std::string& path)
{
    // The added slashes let one search catch a bad part at either end: "../a" becomes "/../a/",
    // while an empty path and a leading slash both give "//".
    for (const char* oddity : {"//", "/./", "/../"})
        if (('/' + path + '/').find(oddity) != std::string::npos)
            throw std::invalid_argument('"' + path + "\" is not a plain path within the pack");
    if (!m_dish.files.insert(path).second)
        throw std::invalid_argument('"' + path + "\" is defined twice");
    return m_pack / path;
}

} // namespace studio
