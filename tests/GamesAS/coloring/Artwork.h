#pragma once

#include "platform/device/PhotoLibrary.h"
#include "platform/storage/Files.h"

namespace pipkinvale::coloring {

/// As alike as a JPEG keeps them.
inline bool looksLike(platform::Color seen, platform::Color wanted)
{
    return std::hypot(seen.red - wanted.red, seen.green - wanted.green, seen.blue - wanted.blue) < 24;
}

inline platform::Image lastPhoto()
{
    using namespace platform;
    return Image::decode(files().read({Root::Pictures, photoLibrary().saved().back()}).value()).value();
}

} // namespace pipkinvale::coloring
