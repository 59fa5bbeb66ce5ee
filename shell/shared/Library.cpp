/*
 * Creates symbols from one clip file that is read at the first request and then kept for later
 * ones.
 */
#include "shell/shared/Library.h"

#include "platform/display/ClipFile.h"
#include "shell/shared/ContentLookup.h"

namespace pipkinvale {

ClipPtr Library::create(const std::string& symbol)
{
    const std::string path = "Library.clip";
    auto& file = current().m_file;
    if (!file) {
        auto document = readAppClip(path);
        // m_file is still null here, so the next request tries to read the file again.
        if (!document)
            throw MissingPart(path + " cannot supply \"" + symbol + "\"");
        file = std::make_shared<ClipFile>(std::move(*document), path);
    }
    return file->create(symbol);
}

ClipPtr Library::create(const std::string& symbol, const std::string& instanceName)
{
    const ClipPtr clip = create(symbol);
    clip->setName(instanceName);
    return clip;
}

} // namespace pipkinvale
