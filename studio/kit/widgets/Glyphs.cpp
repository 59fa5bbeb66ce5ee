/*
 * Turns a Glyph value into a single filled icon, drawn about the origin. Small helpers build
 * outlines by thickening lines and by uniting or subtracting shapes, shapeOf() picks one, and
 * glyph() fills it with one colour. As the result is one path, details such as a keyhole are real
 * holes through which the background shows.
 */
#include "studio/kit/widgets/Widgets.h"

namespace studio::widgets {
namespace {

Path line(std::string_view pathData, double width)
{
    return thicken(svg(pathData), width);
}

Path turned(const Path& shape, double degrees)
{
    return shape.transformed(Matrix::placing({}, 1, 1, degrees));
}

Path all(std::initializer_list<Path> shapes)
{
    Path whole;
    for (const Path& shape : shapes)
        whole = whole.isEmpty() ? shape : unite(whole, shape);
    return whole;
}

Path chevron()
{
    return line("M-11 -29 L18 0 L-11 29", 18);
}

Path gear()
{
    Path wheel = circle({}, 29);
    // Four bars pass right through the centre, so turning them in steps of 45 degrees gives eight
    // teeth. They reach 39 against the wheel's 29. The hole must be cut afterwards, or the bars
    // would fill it again.
    for (int spoke = 0; spoke < 4; ++spoke)
        wheel = unite(wheel, turned(box({-9, -39, 18, 78}, 6), spoke * 45));
    return subtract(wheel, circle({}, 13));
}

Path notes()
{
    return all({line("M-12 22 V-24 L26 -31 V14", 9), line("M-10 -19 L24 -25", 14), ellipse({-22, 24}, 14, 12),
                ellipse({16, 16}, 14, 12)});
}

Path struckOut(const Path& shape)
{
    // A band of 20 is cut out before the line of 9 is laid into it, which leaves a clear gap of
    // 5.5 on either side. Without it the line would merge with the icon.
    return unite(subtract(shape, line("M-32 -32 L32 32", 20)), line("M-30 -30 L30 30", 9));
}

Path skip()
{
    return all({polygon({{-28, -32}, {22, 0}, {-28, 32}}, 6), box({16, -28, 14, 56}, 6)});
}

Path camera()
{
    const Path body = unite(box({-39, -22, 78, 54}, 11), box({-17, -33, 34, 22}, 7));
    // The lens of 11 is put back inside the hole of 19, which leaves an open ring 8 wide.
    return unite(subtract(body, circle({0, 5}, 19)), circle({0, 5}, 11));
}

Path shapeOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Back:
    case Glyph::Previous:
        // The back arrow is the forward one turned round, and up and down are quarter turns of it,
        // so one outline serves them all.
        return turned(chevron(), 180);
    case Glyph::Next:
        return chevron();
    case Glyph::Up:
        return turned(chevron(), -90);
    case Glyph::Down:
        return turned(chevron(), 90);
    case Glyph::Home:
        return subtract(unite(polygon({{-46, 2}, {0, -42}, {46, 2}}, 5), box({-28, -6, 56, 40}, 6)),
                        box({-9, 9, 18, 40}, 8));
    case Glyph::Settings:
        return gear();
    case Glyph::Close:
        return line("M-22 -22 L22 22 M22 -22 L-22 22", 18);
    case Glyph::Tick:
        return line("M-27 3 L-9 22 L27 -20", 18);
    case Glyph::Plus:
        return line("M-28 0 H28 M0 -28 V28", 18);
    case Glyph::Play:
        return polygon({{-22, -38}, {42, 0}, {-22, 38}}, 9);
    case Glyph::Pause:
        return line("M-16 -22 V22 M16 -22 V22", 20);
    case Glyph::Replay:
        return unite(thicken(arc({0, 1}, 27, 25, 305), 14), polygon({{32, -40}, {38, -1}, {-1, -10}}, 4));
    case Glyph::SkipForward:
        return skip();
    case Glyph::Music:
        return notes();
    case Glyph::MusicOff:
        return struckOut(notes());
    case Glyph::Camera:
        return camera();
    case Glyph::Broom:
        return turned(all({line("M0 -41 V-10", 10), box({-16, -13, 32, 11}, 5),
                           svg("M-16 2 H16 L27 37 L14 39 L10 24 L7 40 H-7 L-10 24 L-14 39 L-27 37z")}),
                      35);
    case Glyph::Star:
        return star({0, 2}, 44, 22, 5, 5);
    case Glyph::Lock:
        return subtract(unite(box({-29, -8, 58, 44}, 9), line("M-16 -4 V-15 C-16 -38 16 -38 16 -15 V-4", 10)),
                        line("M0 8 V20", 10));
    }
    // Reached when no case matches; the empty path then fills to nothing.
    return {};
}

} // namespace

Art glyph(Glyph glyph, Color color)
{
    return fill(shapeOf(glyph), color);
}

} // namespace studio::widgets
