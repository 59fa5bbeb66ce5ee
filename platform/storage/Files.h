#pragma once

#include "platform/core/Current.h"
#include "platform/storage/Disk.h"

namespace platform {

enum class Root { Application, Storage, AssetPack, Pictures };

/// Where each root lies on the disk.
struct Folders {
    std::string application;
    /// Empty: a temporary folder that lasts for this run.
    std::string storage;
    /// Empty: there is no asset pack.
    std::string assetPack;
    /// The photo library. Empty: a temporary folder that lasts for this run.
    std::string pictures;
};

/// A case-exact path, with "/" between its components, under one root. A plain path is under the application's.
struct FileRef {
    FileRef(const char* path) : path(path) {}
    FileRef(std::string path) : path(std::move(path)) {}
    FileRef(Root root, std::string path) : root(root), path(std::move(path)) {}

    Root root = Root::Application;
    std::string path;
};

/// Whether a path stays under its root: it is not empty or absolute, and has no ".", ".." or backslash.
bool isConfinedPath(std::string_view path);
/// Whether a name is a confined path of one component.
bool isPlainFileName(std::string_view name);

/// The app's files. A path that would leave its root names no file, and cannot be written.
class Files : public Current<Files> {
public:
    explicit Files(Folders folders);

    bool exists(const FileRef& file) const { return locate(file).has_value(); }
    std::optional<std::string> read(const FileRef& file) const;
    /// The full path of a file that exists.
    std::optional<std::string> locate(const FileRef& file) const;
    const std::string& folder(Root root) const;

    /// Writes atomically under the storage or the pictures root, making folders. A failure is logged as a warning.
    bool write(const FileRef& file, std::string_view bytes);
    /// Removes a file, or a folder with all it holds, under the storage root. True when it is gone.
    bool remove(const std::string& storagePath);

    /// Acts as a full or read-only disk would, for tests.
    void setWritesFail(bool fail) { m_writesFail = fail; }

private:
    std::optional<std::string> fullPath(const FileRef& file) const;
    std::optional<std::string> writablePath(const FileRef& file) const;

    Folders m_folders;
    std::optional<TemporaryFolder> m_temporary;
    bool m_writesFail = false;
};

inline Files& files()
{
    return Files::current();
}

} // namespace platform
