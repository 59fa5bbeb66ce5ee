/*
 * Turns clip bytes into an object whose root and exported instances share one source record, which
 * is how marking the file as unloaded reaches them.
 */
#include "platform/display/ClipFile.h"

#include "platform/clip/ClipFormat.h"
#include "platform/render/Text.h"

namespace platform {

std::shared_ptr<ClipFile> ClipFile::decode(std::string_view bytes, std::string path)
{
    return std::make_shared<ClipFile>(readClip(bytes), std::move(path));
}

// Just the exports are moved out of the document, so its fonts and root are still intact in the
// body.
ClipFile::ClipFile(ClipDocument document, std::string path)
    : m_source(std::make_shared<ClipSource>(ClipSource{std::move(path)})), m_exports(std::move(document.exports))
{
    for (const auto& [name, font] : document.fonts)
        registerFont(name, font);
    m_root = Clip::make(document.root, m_source);
}

ClipPtr ClipFile::create(const std::string& symbol) const
{
    const auto found = m_exports.find(symbol);
    if (found == m_exports.end())
        throw MissingPart(m_source->path + ": no exported symbol \"" + symbol + "\"");
    return Clip::make(found->second, m_source);
}

} // namespace platform
