/*
 * Files are named by a root and a path below it, and every access goes through fullPath, which
 * gives nothing for a path that could leave its root or for a root without a folder. Reading then
 * asks that a regular file be there; writing and removing ask that the root be a writable one.
 * Failures come back as an empty optional or false.
 */
#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/data/Strings.h"

#include <algorithm>
#include <filesystem>

namespace platform {

bool isConfinedPath(std::string_view path)
{
    using namespace std::string_view_literals;
    const auto isDots = [](const std::string& component) { return component == "." || component == ".."; };
    // The literal needs its `sv`: as a C string, the set would end before the NUL. "a/../b" is
    // refused for its middle component, while "a..b" passes.
    return !path.empty() && !path.starts_with('/') && path.find_first_of("\\\0"sv) == std::string_view::npos &&
           std::ranges::none_of(split(path, "/"), isDots);
}

bool isPlainFileName(std::string_view name)
{
    return isConfinedPath(name) && !contains(name, "/");
}

Files::Files(Folders folders) : m_folders(std::move(folders))
{
    if (!m_folders.storage.empty() && !m_folders.pictures.empty())
        return;
    // The folder lives as long as this object and is deleted with it. The two subfolders are made
    // by the first write into them.
    const std::string& temporary = m_temporary.emplace().path();
    if (m_folders.storage.empty())
        m_folders.storage = temporary + "/storage";
    if (m_folders.pictures.empty())
        m_folders.pictures = temporary + "/pictures";
}

const std::string& Files::folder(Root root) const
{
    switch (root) {
    case Root::Storage:
        return m_folders.storage;
    case Root::AssetPack:
        return m_folders.assetPack;
    case Root::Pictures:
        return m_folders.pictures;
    default:
        return m_folders.application;
    }
}

std::optional<std::string> Files::fullPath(const FileRef& file) const
{
    if (folder(file.root).empty() || !isConfinedPath(file.path))
        return {};
    return folder(file.root) + "/" + file.path;
}

std::optional<std::string> Files::locate(const FileRef& file) const
{
    std::error_code ignored;
    const auto path = fullPath(file);
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    return path && std::filesystem::is_regular_file(*path, ignored) ? path : std::nullopt;
}

std::optional<std::string> Files::read(const FileRef& file) const
{
    const auto path = locate(file);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> Files::writablePath(const FileRef& file) const
{
    const auto path = fullPath(file);
    if (!path || (file.root != Root::Storage && file.root != Root::Pictures))
        logWarning("cannot write " + file.path + ": it is outside the app's own folders");
    else if (m_writesFail)
        logWarning("cannot write " + *path + ": the disk is full");
    else
        return path;
    return {};
}

bool Files::write(const FileRef& file, std::string_view bytes)
{
    const auto path = writablePath(file);
    if (!path)
        return false;
    try {
        writeFile(*path, bytes);
        return true;
    } catch (const std::runtime_error& error) {
        logWarning(error.what());
        return false;
    }
}

bool Files::remove(const std::string& storagePath)
{
    const auto path = writablePath({Root::Storage, storagePath});
    if (!path)
        return false;
    std::error_code error;
    // Removing what is not there is no error, so it returns true. An empty path was refused above,
    // which keeps the root itself from being deleted.
    std::filesystem::remove_all(*path, error);
    if (error)
        logWarning("cannot remove " + *path + ": " + error.message());
    return !error;
}

} // namespace platform
