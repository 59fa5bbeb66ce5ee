/*
 * Reads font files, and turns text into a filled outline in the main font.
 */
#include "studio/kit/art/Fonts.h"

#include "platform/render/Text.h"
#include "studio/kit/Files.h"
#include "studio/kit/art/Art.h"

#include <mutex>

namespace studio {

std::string fontFile(Font font)
{
    return readFile(font == Font::Main ? PIPKINVALE_MAIN_FONT : PIPKINVALE_THAI_FONT);
}

Art lettering(const std::string& text, double size, Color color)
{
    constexpr const char* fontName = "lettering";
    static std::once_flag registered;
    // The font must be registered before the layout names it. If reading throws, the flag stays
    // unset and the next call tries again.
    std::call_once(registered, [] { platform::registerFont(fontName, fontFile(Font::Main)); });
    const platform::TextLayout layout = platform::layOutText({.text = text, .style = {fontName, size}});
    return fill(layout.outline, color).centred();
}

} // namespace studio
