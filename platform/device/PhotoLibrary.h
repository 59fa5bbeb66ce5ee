#pragma once

#include "platform/core/Current.h"
#include "platform/core/Scope.h"
#include "platform/render/Image.h"

namespace platform {

enum class Permission { Undecided, Granted, Denied };

/// The user's pictures: the files under Root::Pictures. Nothing there is ever overwritten.
class PhotoLibrary : public Current<PhotoLibrary> {
public:
    /// The labels of the permission dialog's buttons.
    static constexpr const char* allowLabel = "Allow";
    static constexpr const char* denyLabel = "Don't allow";

    Permission permission() const;
    /// Remembered from run to run.
    void setPermission(Permission permission);
    /// Asks in a dialog while the permission is undecided, and answers on a later turn either way.
    /// The back key refuses for this once.
    Handle requestPermission(Scope& scope, std::function<void(bool granted)> answered);

    /// Saves the picture at once, so that leaving the game cannot lose it, and reports on a later turn.
    /// Fails without the permission.
    Handle add(Scope& scope, const Image& picture, std::function<void(bool saved)> done = {});
    /// The device's file save: puts bytes under a plain file name into "SavedFiles" of the storage folder, numbered as
    /// the pictures are where the name is taken. Games hand it a copy of a photo, which would show twice if it lay
    /// among the pictures.
    bool saveFile(const std::string& name, std::string_view bytes);

    /// The names of the pictures that the library holds, oldest first. They are read from the disk, so that a long run
    /// keeps no list of them in memory.
    std::vector<std::string> saved() const;

private:
    bool addFile(std::string_view bytes);
};

inline PhotoLibrary& photoLibrary()
{
    return PhotoLibrary::current();
}

} // namespace platform
