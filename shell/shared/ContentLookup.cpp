#include "shell/shared/ContentLookup.h"

#include "platform/clip/ClipFormat.h"
#include "platform/data/Strings.h"

namespace pipkinvale {

std::optional<FileRef> findContent(const std::string& path, std::initializer_list<Root> roots)
{
    if (!isConfinedPath(path))
        return {};
    for (const Root root : roots)
        if (FileRef file{root, root == Root::AssetPack ? textAfter(path, "/") : path}; files().exists(file))
            return file;
    return {};
}

std::optional<ClipDocument> readAppClip(const std::string& path)
{
    const auto bytes = files().read(path);
    if (!bytes) {
        logMissingFile(path);
        return {};
    }
    try {
        return readClip(*bytes);
    } catch (const ClipFormatError& error) {
        logError(path + ": " + error.what());
        return {};
    }
}

} // namespace pipkinvale
