#pragma once

#include "platform/display/Shape.h"

namespace platform {

/// Text in an embedded font, centred vertically in its box and shrunk where it would not fit.
/// A field with a null box sizes itself to its text, which hangs from the origin by its alignment.
class TextField : public Shape {
public:
    static TextFieldPtr make(TextData text);

    const std::string& text() const { return m_text.text; }
    void setText(std::string text);
    const TextStyle& style() const { return m_text.style; }
    void setStyle(TextStyle style);

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.map(extent()); }
    bool covers(Point local) const override { return extent().contains(local); }

private:
    explicit TextField(TextData text);
    void layOut();
    const Rect& extent() const { return m_text.box.isNull() ? m_textBounds : m_text.box; }

    TextData m_text;
    Rect m_textBounds;
};

} // namespace platform
