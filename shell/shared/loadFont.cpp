/*
 * Registers the fonts that a clip document names and writes captions in those alone, so init() has
 * to come before initFont() can change a field.
 */
#include "shell/shared/loadFont.h"

#include "platform/render/Text.h"
#include "shell/shared/ContentLookup.h"

namespace pipkinvale {

void loadFont::init()
{
    const auto document = readAppClip("loadFonts.clip");
    if (!document)
        return;
    for (const auto& [name, fontFile] : document->fonts) {
        registerFont(name, fontFile);
        current().m_fonts.insert(name);
    }
}

void loadFont::initFont(const TextFieldPtr& field, const Caption& caption, Color color)
{
    if (!current().m_fonts.contains(caption.font))
        return;
    TextStyle style = field->style();
    style.font = caption.font;
    style.color = color;
    // A size of 0 or less keeps the field's own size.
    if (caption.size > 0)
        style.size = caption.size;
    field->setStyle(std::move(style));
    field->setText(caption.text);
}

} // namespace pipkinvale
