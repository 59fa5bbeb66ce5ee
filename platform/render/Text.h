#pragma once

#include "platform/clip/Symbol.h"

// Text as outlines, from registered fonts only. Both functions may be called from any thread, once
// `ensureQtRunning` has been called on the main one.

namespace platform {

/// Makes a font file usable under a name for the rest of the process. A name that is known is left as it is.
void registerFont(const std::string& name, const std::string& fontFile);

struct TextLayout {
    Path outline;
    /// The room that the lines take.
    Rect bounds;
};

/// Shapes a text as TextField describes. Letters that its font lacks come from the other registered fonts;
/// those that no font has are left out.
TextLayout layOutText(const TextData& text);

} // namespace platform
