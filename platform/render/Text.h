#pragma once

#include "platform/clip/Symbol.h"

namespace platform {

/// Makes a font file usable under a name for the rest of the process. A name that is known is left as it is.
void registerFont(const std::string& name, const std::string& fontFile);

struct TextLayout {
    Path outline;
    /// The room that the lines take.
    Rect bounds;
};

/// Shapes a text as TextField describes. Letters that its font lacks come from the other registered fonts.
TextLayout layOutText(const TextData& text);

} // namespace platform
