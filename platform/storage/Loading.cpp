/*
 * Both loaders wrap their decoding in a `deliver` function and pass it to `load`, which queues a
 * task on the scope. That task reads the file, lets `deliver` decode the bytes and hand on the
 * result, and gives any reason for failure to `failed`. decodeImage starts from bytes already in
 * memory and hands the work to the workers.
 */
#include "platform/storage/Loading.h"

#include "platform/clip/ClipFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Workers.h"

namespace platform {

namespace {

/// `deliver` gets the bytes, and returns why they are of no use, or nothing once it has handed the content on.
Handle load(Scope& scope, FileRef file, LoadFailed failed,
            std::function<std::optional<std::string>(const std::string& bytes)> deliver)
{
    return scope.soon([file = std::move(file), failed = std::move(failed), deliver = std::move(deliver)] {
        const auto bytes = files().read(file);
        if (!bytes)
            logMissingFile(file.path);
        const auto problem = bytes ? deliver(*bytes) : "there is no file " + file.path;
        // Calling an empty std::function throws, so callers may leave `failed` out only because of
        // this test.
        if (problem && failed)
            failed(*problem);
    });
}

} // namespace

Handle loadClipFile(Scope& scope, FileRef file, std::function<void(std::shared_ptr<ClipFile>)> loaded,
                    LoadFailed failed)
{
    // The path is copied because `file` is moved away below, and the messages still need it.
    auto deliver = [path = file.path,
                    loaded = std::move(loaded)](const std::string& bytes) -> std::optional<std::string> {
        std::shared_ptr<ClipFile> clipFile;
        try {
            clipFile = ClipFile::decode(bytes, path);
        } catch (const ClipFormatError& error) {
            const std::string problem = path + " is damaged: " + error.what();
            logError(problem);
            return problem;
        }
        // Outside the try block, so that an exception from the callback is not taken for a damaged
        // file.
        if (loaded)
            loaded(std::move(clipFile));
        return {};
    };
    return load(scope, std::move(file), std::move(failed), std::move(deliver));
}

Handle loadImage(Scope& scope, FileRef file, std::function<void(Image)> loaded, LoadFailed failed, int widest)
{
    auto deliver = [path = file.path, widest,
                    loaded = std::move(loaded)](const std::string& bytes) -> std::optional<std::string> {
        auto image = Image::decode(bytes, Image::largestSide, widest);
        if (!image) {
            const std::string problem = path + " is not a picture";
            logWarning(problem);
            return problem;
        }
        if (loaded)
            loaded(std::move(*image));
        return {};
    };
    return load(scope, std::move(file), std::move(failed), std::move(deliver));
}

void decodeImage(Scope& scope, std::string bytes, int longestSide, std::function<void(std::optional<Image>)> decoded)
{
    const auto decode = [bytes = std::move(bytes), longestSide] { return Image::decode(bytes, longestSide); };
    workers().run(scope, decode, std::move(decoded));
}

} // namespace platform
