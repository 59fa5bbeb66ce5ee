#pragma once

#include "platform/storage/Files.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The file in the first of the roots that has it. The asset pack keeps a path without its first folder.
std::optional<FileRef> findContent(const std::string& path, std::initializer_list<Root> roots);

/// Reads one of the app's own files at once, and gives what `parse` makes of its bytes.
/// A file that is missing, or that `parse` refuses by throwing, is logged and gives nothing.
template <class Parse>
auto readAppFile(const std::string& path, Parse parse) -> std::optional<decltype(parse(path))>
{
    const auto bytes = files().read(path);
    if (!bytes) {
        logMissingFile(path);
        return {};
    }
    try {
        return parse(*bytes);
    } catch (const std::runtime_error& error) {
        logError(path + ": " + error.what());
        return {};
    }
}

/// The same for a file that the app cannot do without: throws a std::runtime_error that names the file and says what
/// is wrong with it.
template <class Parse>
auto requireAppFile(const std::string& path, Parse parse) -> decltype(parse(path))
{
    const auto bytes = files().read(path);
    if (!bytes)
        throw std::runtime_error(path + " is missing");
    try {
        return parse(*bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + " is damaged: " + error.what());
    }
}

/// The same for a clip file.
std::optional<ClipDocument> readAppClip(const std::string& path);

} // namespace pipkinvale
