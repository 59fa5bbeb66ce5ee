#pragma once

#include "studio/kit/widgets/Widgets.h"

namespace studio::shell {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// A round button whose origin goes in this corner of the screen. It keeps off the edges, yet answers right up to them.
inline Art cornerButton(widgets::Glyph glyph, Corner corner)
{
    constexpr double margin = 14;
    constexpr double side = widgets::buttonSize + margin;
    const Art button = widgets::button(glyph).fitted(widgets::buttonSize, widgets::buttonSize).centred();
    const Point inwards{corner == Corner::TopLeft || corner == Corner::BottomLeft ? 1.0 : -1.0,
                        corner == Corner::TopLeft || corner == Corner::TopRight ? 1.0 : -1.0};
    return touchArea(box(Rect::between({}, inwards * side))) + button.at(inwards * (margin + widgets::buttonSize / 2));
}

} // namespace studio::shell
