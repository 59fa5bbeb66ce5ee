#pragma once

#include "studio/kit/art/LineArt.h"
#include "studio/kit/clip/Clip.h"
#include "studio/kit/widgets/Widgets.h"

/// What lies on the desk in the coloring games: the board, the palette, the tools and the page.
namespace studio::coloring {

/// Colours that a child can tell apart and find a use for, the brightest first. White is left to the eraser.
inline constexpr std::array paints{
    Color::rgb(0xFF4D4D), Color::rgb(0xFFD43B), Color::rgb(0x3D9DF6), Color::rgb(0x51CF66), Color::rgb(0xFF922B),
    Color::rgb(0xF783AC), Color::rgb(0x9775FA), Color::rgb(0xA9714B), Color::rgb(0x99E0FF), Color::rgb(0xB2E34B),
    Color::rgb(0x20C9B0), Color::rgb(0xE64CC4), Color::rgb(0xFFCFA3), Color::rgb(0x1F8F4E), Color::rgb(0x3B4FD8),
    Color::rgb(0xA9A3B8), Color::rgb(0x3B2F4A)};

/// "xRRGGBB", by which the games read a swatch's colour.
std::string swatchName(Color color);

/// A pale wash to lie behind a page, which bears stretching. The origin is its top-left corner.
Clip board(Color color);
/// The column at the right edge: centred on the origin, and 1080 high.
Art paletteColumn(Color color, double width = 240);

/// Frame 1 is at rest and frame 2 pressed. The origin lies at these fractions of its square box, which has a margin:
/// (0, 1) suits the bottom-left corner of the screen.
Clip toolButton(widgets::Glyph glyph, Point origin = {0.5, 0.5});
/// Frame 1 is plain and frame 2 chosen. Centred.
Clip eraserButton();
/// Lies under the finger that erases.
Art eraserPointer();
/// A pot-sized dab of paint, 150 across and centred. Frame 1 is plain and frame 2 chosen.
Clip paintSwatch(Color color);
/// A tool of the widgets with its tip `reach` left of the origin. It rests on frame 1, and wiggles when played.
Clip wigglingTool(const Art& tool, double reach);
/// A hand that scribbles to and fro for ever, to show how to colour. It catches no touches.
Clip scribbleHint();
/// An arrow that nudges up at the origin for ever.
Clip pointingArrow();

/// A white region of a page, whose child "area" confines the strokes that it gets.
Clip strokePart(const Path& region);

} // namespace studio::coloring
