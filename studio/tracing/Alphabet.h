#pragma once

#include "studio/kit/art/Shapes.h"

// How letters, numbers and shapes are written: the forms, stroke order and directions of print handwriting.
// Lines run down and to the right, rounds start at the top and turn anticlockwise, and b, h, m, n, p and r go back up
// their stems without lifting the pen.

namespace studio::tracing {

/// The writing lines. The tops of capitals, digits and tall letters lie on y = 0.
inline constexpr double smallLetterTop = 280;
inline constexpr double baseline = 660;

/// One sweep of the pen. It has no sharp corner, since a finger cannot be followed round one.
struct PenStroke {
    Path line;
    /// The pen turns a corner at its end and goes straight on with the next stroke.
    bool runsOn = false;
};

/// The strokes in the order of writing.
using Glyph = std::vector<PenStroke>;

enum class Form { Square, Circle, Rectangle, Oval, Triangle, Heart, Diamond, Star, Pentagon, Hexagon };

/// A to Z and a to z.
Glyph letterGlyph(char letter);
/// 0 to 99.
Glyph numberGlyph(int number);
Glyph shapeGlyph(Form form);

/// All its strokes as one line.
Path lineOf(const Glyph& glyph);
Glyph transformed(Glyph glyph, const Matrix& matrix);
/// Whether it is a mere dot, as on an i.
bool isDot(const PenStroke& stroke);

} // namespace studio::tracing
