#pragma once

#include "platform/core/Scope.h"
#include "platform/display/ClipFile.h"
#include "platform/render/Image.h"
#include "platform/storage/Files.h"

// Each load reports one outcome, on a later turn of the loop, unless its scope has closed by then.
// A missing file is logged with logMissingFile, and is a failure too.

namespace platform {

using LoadFailed = std::function<void(const std::string& reason)>;

/// A damaged clip file is logged as an error.
Handle loadClipFile(Scope& scope, FileRef file, std::function<void(std::shared_ptr<ClipFile>)> loaded,
                    LoadFailed failed = {});

/// A JPEG or a PNG, shrunk if it is wider than `widest`. A damaged one is logged as a warning, since pictures are
/// also saved and downloaded.
Handle loadImage(Scope& scope, FileRef file, std::function<void(Image)> loaded, LoadFailed failed = {},
                 int widest = Image::largestSide);

/// For a picture of unknown origin: as Image::decode, but on another thread.
void decodeImage(Scope& scope, std::string bytes, int longestSide, std::function<void(std::optional<Image>)> decoded);

} // namespace platform
