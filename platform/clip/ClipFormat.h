#pragma once

#include "platform/clip/Symbol.h"

#include <stdexcept>
#include <string_view>

// The clip file format, described in docs/clip-format.md.

namespace platform {

inline constexpr const char* clipExtension = ".clip";

/// Says what is wrong with a clip file, and where.
struct ClipFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Equal symbols are written once, and equal documents give equal bytes.
std::string writeClip(const ClipDocument& document);

/// Throws ClipFormatError.
ClipDocument readClip(std::string_view bytes);

} // namespace platform
