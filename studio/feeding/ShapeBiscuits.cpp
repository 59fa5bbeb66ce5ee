/*
 * Draws one iced biscuit with a happy face. The outline chosen for the form is shrunk to get the
 * edge of the icing, and the topping is strewn wider than that and then cut to it. Everything is
 * drawn about the origin with y growing downwards, and later layers paint over earlier ones, so
 * the face goes on last.
 */
#include "studio/feeding/ShapeBiscuits.h"

namespace studio::feeding {
namespace {

using namespace palette;

constexpr Color dough = Color::rgb(0xF3BE7C);

Path outlineOf(Form form)
{
    constexpr double corner = 18;
    // clang-format off
    switch (form) {
    case Form::Circle:    return circle({}, 160);
    case Form::Oval:      return ellipse({}, 180, 122);
    case Form::Square:    return box(Rect::around({}, 300, 300), corner);
    case Form::Rectangle: return box(Rect::around({}, 360, 210), corner);
    case Form::Triangle:  return regularPolygon({}, 225, 3, corner);
    case Form::Diamond:   return polygon({{0, -195}, {145, 0}, {0, 195}, {-145, 0}}, corner);
    case Form::Pentagon:  return regularPolygon({}, 178, 5, corner);
    case Form::Hexagon:   return regularPolygon({}, 178, 6, corner);
    case Form::Star:      return star({}, 205, 108, 5, corner);
    case Form::Heart:     return heart({}, 340);
    }
    // clang-format on
    return {};
}

// Sprinkles and dots wind outwards, turning 137.5 degrees a step so that neighbours do not line
// up. Their radius runs from 88 to about 200, which leaves the middle to the face. Drizzle and
// waffle bars cross the middle, and the face is painted over them.
Art pattern(Topping topping, Color icing)
{
    Art art;
    for (int i = 0; i < 34; ++i) {
        const Point spot = polar({}, 88 + 3.4 * i, 137.5 * i);
        const double across = (i - 17) * 52.0;
        if (topping == Topping::Sprinkles)
            art += stroke(polyline({{-9, 0}, {9, 0}}), i % 2 ? white : tint(nth(i / 2), 0.25), 10)
                       .rotated(53 * i)
                       .at(spot);
        else if (topping == Topping::Dots)
            art += fill(circle(spot, 8 + i % 3 * 3), tint(icing, 0.7));
        else if (topping == Topping::Drizzle)
            art += fill(box({across, -260, 20, 520}), tint(icing, 0.35)).rotated(35);
        else
            for (double degrees : {45, -45})
                art += fill(box({across, -260, 8, 520}), shade(icing, 0.1)).rotated(degrees);
    }
    return art;
}

Art face()
{
    Art half = fill(circle({34, -14}, 13), ink) + fill(circle({30, -19}, 4.5), white) +
               fill(ellipse({58, 14}, 14, 9), white.withAlpha(0.55));
    // The mouth is its own mirror image, so it is added after the flip; as part of the half it
    // would be painted twice.
    return half + half.flipped() + stroke(arc({0, 4}, 26, 30, 150), ink, 8);
}

} // namespace

Food shapeBiscuit(Form form, Topping topping, Color icing)
{
    const Path outline = outlineOf(form);
    const Path iced = grow(outline, -19);
    return {fill(outline, shade(dough, 0.18)).at(0, 10) + fill(outline, dough) + fill(iced, icing) +
                pattern(topping, icing).clippedTo(iced) + face(),
            icing};
}

} // namespace studio::feeding
