/*
 * Resolves a relative path against an ordered list of roots, and reads the app's own clip files by
 * handing the clip parser to readAppFile().
 */
#include "shell/shared/ContentLookup.h"

#include "platform/clip/ClipFormat.h"
#include "platform/data/Strings.h"

namespace pipkinvale {

std::optional<FileRef> findContent(const std::string& path, std::initializer_list<Root> roots)
{
    if (!isConfinedPath(path))
        return {};
    // The first hit wins, so the caller's order is the precedence. In the asset pack "a/b.clip" is
    // looked up as "b.clip".
    for (const Root root : roots)
        if (FileRef file{root, root == Root::AssetPack ? textAfter(path, "/") : path}; files().exists(file))
            return file;
    return {};
}

std::optional<ClipDocument> readAppClip(const std::string& path)
{
    return readAppFile(path, [](const std::string& bytes) { return readClip(bytes); });
}

} // namespace pipkinvale
