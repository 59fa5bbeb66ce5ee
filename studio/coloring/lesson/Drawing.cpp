/*
 * Builds the marks that lesson steps are made of. The helpers that return marks fill in just the
 * fields they need: a line to trace, a solid that hides what is behind, colour or eyes. Lists are
 * joined with +, and their order is the stacking order, so what is added last lies in front.
 */
#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {

using namespace palette;

Marks operator+(Marks behind, const Marks& inFront)
{
    behind.insert(behind.end(), inFront.begin(), inFront.end());
    return behind;
}

Marks shape(const Path& outline, Color color)
{
    // One outline is both traced and solid, so a shape hides the lines behind it; line() leaves
    // the solid empty and hides nothing.
    return {
        {.line = outline, .solid = outline, .colour = fill(outline, color) + stroke(outline, shade(color, 0.3), 7)}};
}

Marks line(const Path& path, Color color, double width)
{
    return {{.line = path, .colour = stroke(path, color, width)}};
}

Marks limb(const Path& path, double width, Color color)
{
    return shape(thicken(path, width), color);
}

Marks paint(const Art& art)
{
    return {{.colour = art}};
}

Marks gaze(Point centre, double radius)
{
    // Built around the origin and then moved, so the gleam sits up and to the right of any centre.
    const Art ball = fill(circle({}, radius - 3), white) + fill(circle({0, 1}, radius * 0.58), ink) +
                     fill(circle(Point{0.2, -0.22} * radius, radius * 0.2), white);
    return {{.eyes = ball.at(centre)}};
}

Marks eye(Point centre, double radius)
{
    const Path rim = circle(centre, radius);
    // The white goes into the colour, beneath the blinking part, so it stays when the eye closes.
    return line(rim, ink, 3) + paint(fill(rim, white)) + gaze(centre, radius);
}

Marks smile(Point middle, double width)
{
    // A width of 90 gives a dip of 40.5; the curve itself sinks three quarters of that, about 30.
    const Point side{width / 2, 0}, dip{0, width * 0.45};
    const Path mouth =
        Path().moveTo(middle - side).cubicTo(middle - side / 2 + dip, middle + side / 2 + dip, middle + side);
    const Art cheek = fill(ellipse({}, 18, 12), pink.withAlpha(0.7));
    const Point aside = side + Point{28, 0};
    return paint(cheek.at(middle - aside) + cheek.at(middle + aside)) + line(mouth);
}

Marks both(const Marks& marks)
{
    const Matrix mirror{.a = -1, .tx = sheet.width};
    Marks all = marks;
    // An eye centred at x = 267 moves by 600 - 534 = 66 to 333, where the mirror also puts its
    // rim.
    for (const Mark& mark : marks) {
        // Eyes only change places, so that the light falls on both from the same side.
        const double across = sheet.width - 2 * mark.eyes.bounds().centre().x;
        all.push_back({mark.line.transformed(mirror), mark.solid.transformed(mirror), mark.colour.transformed(mirror),
                       mark.eyes.at(across, 0)});
    }
    return all;
}

Path oval(Point centre, double radiusX, double radiusY, double degrees)
{
    return ellipse({}, radiusX, radiusY).transformed(Matrix::placing(centre, 1, 1, degrees));
}

Path leaf(Point stalk, Point tip, double width)
{
    const Point along = tip - stalk, middle = lerp(stalk, tip, 0.45);
    // A sideways arrow as long as `width`. Each curve bulges half as far as its control point, so
    // the leaf is about `width` across. Stalk and tip must differ, as their distance divides.
    const Point across = Point{-along.y, along.x} * (width / along.length());
    return Path().moveTo(stalk).quadTo(middle + across, tip).quadTo(middle - across, stalk).close();
}

Marks greenLeaf(Point stalk, Point tip, double width)
{
    return shape(leaf(stalk, tip, width), green) +
           paint(stroke(polyline({lerp(stalk, tip, 0.1), lerp(stalk, tip, 0.72)}), shade(green), 6));
}

Marks shine(Point centre, double length, double degrees)
{
    // The ellipse takes radii, so a length of 95 gives a gleam 95 long and 38 wide.
    return paint(fill(oval(centre, length / 5, length / 2, degrees), white.withAlpha(0.55)));
}

} // namespace studio::lesson
