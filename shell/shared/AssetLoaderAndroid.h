#pragma once

#include "platform/render/Image.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Loads a clip file or a saved picture by its relative path, extension included. It looks in the app's content,
/// then in the storage directory, then in the asset pack under the path without its first folder.
class AssetLoaderAndroid {
public:
    using Loaded = std::function<void(const ClipPtr& content)>;

    /// Calls back on a later turn: `loaded` with the file's root clip, or with a clip that holds the picture;
    /// `failed` when the bytes are neither. A file found nowhere is logged and calls nothing back.
    ///
    /// Closing `owner`, or cancelling the handle, drops a pending load and unloads a finished one: its timelines
    /// stop for good. Taking the clip off the stage is the caller's affair.
    /// A picture that is wider than `widest` is shrunk to that.
    static Handle load(Scope& owner, const std::string& path, Loaded loaded, Action failed = {},
                       int widest = Image::largestSide);

    static bool exists(const std::string& path);
};

using AssetLoader = AssetLoaderAndroid;

} // namespace pipkinvale
