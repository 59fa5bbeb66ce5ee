#pragma once

#include "platform/storage/Files.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The file in the first of the roots that has it. The asset pack keeps a path without its first folder.
std::optional<FileRef> findContent(const std::string& path, std::initializer_list<Root> roots);

/// One of the app's own clip files, read at once. Logs why, where there is none.
std::optional<ClipDocument> readAppClip(const std::string& path);

} // namespace pipkinvale
