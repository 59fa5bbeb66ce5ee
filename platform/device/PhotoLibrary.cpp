/*
 * Stores pictures and other files under names that are still free, and keeps the user's answer
 * about the photo permission in a store. Adding a picture checks that stored answer and writes the
 * file before it returns; just the report waits for a later turn. The listing undoes the numbering
 * of the names to put them in order of saving.
 */
#include "platform/device/PhotoLibrary.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace platform {

namespace {

constexpr const char* permissionStore = "DevicePermissions";
constexpr const char* permissionKey = "photos";
constexpr const char* savedFilesFolder = "SavedFiles/";
constexpr int photoQuality = 92;

std::string todaysPhotoName()
{
    const Date date = device().date();
    char name[64];
    // The padded month and day make the order of the names follow the dates. Pictures of one day
    // get the same name here, and `freeName` tells them apart.
    std::snprintf(name, sizeof name, "Picture %d-%02d-%02d.jpg", date.year, date.month, date.day);
    return name;
}

/// "a.jpg", else "a (2).jpg", and so on: the first that the folder of that root does not hold yet.
std::string freeName(Root root, const std::string& folder, const std::string& wanted)
{
    // Without a dot, `rfind` gives the largest value, which this turns into the length: the number
    // then goes at the end, as in "notes (2)".
    const auto dot = std::min(wanted.rfind('.'), wanted.size());
    std::string name = wanted;
    for (int number = 2; files().exists({root, folder + name}); ++number)
        name = wanted.substr(0, dot) + " (" + std::to_string(number) + ")" + wanted.substr(dot);
    return name;
}

/// Where a name that `freeName` gave comes in the order of saving: "a.jpg" is the first "a", "a (2).jpg" the second.
std::pair<std::string, int> placeInOrder(const std::string& name)
{
    const auto dot = std::min(name.rfind('.'), name.size());
    const auto open = name.rfind(" (", dot);
    // The test of `open` has to come first: in ".jpg" the dot is at 0, and `dot - 1` would wrap
    // around.
    if (open == std::string::npos || name.compare(dot - 1, 1, ")") != 0)
        return {name.substr(0, dot), 1};
    // The number is compared as a number, so "a (10).jpg" follows "a (2).jpg", which sorting by
    // text would reverse. `atoi` stops at the bracket.
    return {name.substr(0, open), std::atoi(name.c_str() + open + 2)};
}

} // namespace

Permission PhotoLibrary::permission() const
{
    const Value& granted = store(permissionStore).get(permissionKey);
    // Anything but a stored yes or no, such as no entry at all, counts as not decided.
    if (!granted.isBool())
        return Permission::Undecided;
    return granted.boolean() ? Permission::Granted : Permission::Denied;
}

void PhotoLibrary::setPermission(Permission permission)
{
    if (permission == Permission::Undecided)
        store(permissionStore).erase(permissionKey);
    else
        store(permissionStore).set(permissionKey, permission == Permission::Granted);
}

Handle PhotoLibrary::requestPermission(Scope& scope, std::function<void(bool)> answered)
{
    // Reads the permission when it runs, not now, so it serves an earlier decision and a fresh one
    // alike. After the back key the permission is still undecided, which reports false.
    const auto report = [this, answered = std::move(answered)] { answered(permission() == Permission::Granted); };
    if (permission() != Permission::Undecided)
        return scope.soon(report);

    const Dialog question{.title = "Save pictures?",
                          .message = "Allow this app to save your child's pictures to your photos?",
                          .buttons = {allowLabel, denyLabel}};
    return dialogs().show(scope, question, [this, report](int button) {
        // Index 0 is the allowing button, so this depends on the order of the labels above. The
        // back key stores nothing, and the next request asks again.
        if (button != Dialog::dismissed)
            setPermission(button == 0 ? Permission::Granted : Permission::Denied);
        report();
    });
}

Handle PhotoLibrary::add(Scope& scope, const Image& picture, std::function<void(bool)> done)
{
    // The checks run from left to right, so a picture is encoded and written only with the
    // permission and a width above zero.
    const bool saved =
        permission() == Permission::Granted && picture.width() > 0 && addFile(picture.toJpeg(photoQuality));
    return done ? scope.soon([saved, done = std::move(done)] { done(saved); }) : Handle();
}

bool PhotoLibrary::saveFile(const std::string& name, std::string_view bytes)
{
    if (!isPlainFileName(name)) {
        logWarning("cannot save " + name + ": it is not a plain file name");
        return false;
    }
    return files().write({Root::Storage, savedFilesFolder + freeName(Root::Storage, savedFilesFolder, name)}, bytes);
}

std::vector<std::string> PhotoLibrary::saved() const
{
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(files().folder(Root::Pictures), unreadable))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names, {}, placeInOrder);
    return names;
}

bool PhotoLibrary::addFile(std::string_view bytes)
{
    return files().write({Root::Pictures, freeName(Root::Pictures, "", todaysPhotoName())}, bytes);
}

} // namespace platform
