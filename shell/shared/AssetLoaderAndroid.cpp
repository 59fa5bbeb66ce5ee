/*
 * Finds a file through findContent() and turns it into a clip, by one of two ways that the
 * extension decides. A picture is wrapped in a new clip, so callers get a clip in either case. A
 * clip file is tied to an Asset task that `owner` adopts, so one handle covers both the pending
 * load and the loaded file.
 */
#include "shell/shared/AssetLoaderAndroid.h"

#include "platform/clip/ClipFormat.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Loading.h"
#include "shell/shared/ContentLookup.h"

namespace pipkinvale {
namespace {

std::optional<FileRef> findAsset(const std::string& path)
{
    return findContent(path, {Root::Application, Root::Storage, Root::AssetPack});
}

/// A load that is under way, and then the clip file that it brought.
struct Asset : Task {
    Scope loading;
    std::shared_ptr<ClipFile> file;

    void cancelled() override
    {
        // Closed first, so that a load still pending cannot deliver a file after this.
        loading.close();
        if (file)
            std::exchange(file, nullptr)->unload();
    }
};

} // namespace

Handle AssetLoaderAndroid::load(Scope& owner, const std::string& path, Loaded loaded, Action failed, int widest)
{
    const auto found = findAsset(path);
    if (!found) {
        logMissingFile(path);
        return {};
    }
    const auto fail = [failed = std::move(failed)](const std::string&) {
        if (failed)
            failed();
    };
    if (!path.ends_with(clipExtension)) {
        const auto frame = [loaded = std::move(loaded)](Image image) {
            const auto holder = Clip::make();
            holder->add(Bitmap::make(std::move(image)));
            loaded(holder);
        };
        return loadImage(owner, *found, frame, fail, widest);
    }

    const auto asset = std::make_shared<Asset>();
    // Holds a plain reference, since a shared pointer kept by the asset's own loading scope could
    // keep the asset alive through itself.
    const auto keep = [&asset = *asset, loaded = std::move(loaded)](const std::shared_ptr<ClipFile>& file) {
        // Stored before the caller hears of it, so that a cancel from inside `loaded` finds the
        // file to unload.
        asset.file = file;
        loaded(file->root());
    };
    loadClipFile(asset->loading, *found, keep, fail);
    return owner.adopt(asset);
}

bool AssetLoaderAndroid::exists(const std::string& path)
{
    return findAsset(path).has_value();
}

} // namespace pipkinvale
