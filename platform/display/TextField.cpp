/*
 * Keeps the text and its drawn outline in step: the constructor and both setters end in layOut(),
 * which hands a new outline to the Shape base.
 */
#include "platform/display/TextField.h"

#include "platform/render/Text.h"

namespace platform {

TextField::TextField(TextData text) : Shape(Kind::TextField, nullptr), m_text(std::move(text))
{
    // The base was given null data, so this must fill it before data() is read.
    layOut();
}

TextFieldPtr TextField::make(TextData text)
{
    return TextFieldPtr(new TextField(std::move(text)));
}

void TextField::setText(std::string text)
{
    m_text.text = std::move(text);
    layOut();
}

void TextField::setStyle(TextStyle style)
{
    m_text.style = std::move(style);
    layOut();
}

void TextField::layOut()
{
    // Empty text takes a default layout and never reaches layOutText().
    TextLayout layout = m_text.text.empty() ? TextLayout{} : layOutText(m_text);
    m_textBounds = layout.bounds;
    setData(std::make_shared<ShapeData>(std::vector{Figure{std::move(layout.outline), m_text.style.color}}));
}

} // namespace platform
