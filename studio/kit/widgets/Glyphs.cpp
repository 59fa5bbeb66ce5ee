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
    for (int spoke = 0; spoke < 4; ++spoke)
        wheel = unite(wheel, turned(box({-9, -39, 18, 78}, 6), spoke * 45));
    return subtract(wheel, circle({}, 13));
}

Path speaker()
{
    return polygon({{-38, -15}, {-20, -15}, {4, -35}, {4, 35}, {-20, 15}, {-38, 15}}, 5);
}

Path notes()
{
    return all({line("M-12 22 V-24 L26 -31 V14", 9), line("M-10 -19 L24 -25", 14), ellipse({-22, 24}, 14, 12),
                ellipse({16, 16}, 14, 12)});
}

Path struckOut(const Path& shape)
{
    return unite(subtract(shape, line("M-32 -32 L32 32", 20)), line("M-30 -30 L30 30", 9));
}

Path skip()
{
    return all({polygon({{-28, -32}, {22, 0}, {-28, 32}}, 6), box({16, -28, 14, 56}, 6)});
}

Path camera()
{
    const Path body = unite(box({-39, -22, 78, 54}, 11), box({-17, -33, 34, 22}, 7));
    return unite(subtract(body, circle({0, 5}, 19)), circle({0, 5}, 11));
}

Path gallery()
{
    return all({subtract(box({-38, -31, 76, 62}, 10), box({-30, -23, 60, 46}, 4)),
                polygon({{-34, 26}, {-12, -6}, {4, 14}, {15, 3}, {34, 26}}), circle({15, -11}, 7)});
}

Path bin()
{
    const Path can = polygon({{-26, -13}, {26, -13}, {21, 37}, {-21, 37}}, 6);
    return all(
        {subtract(can, line("M-9 -1 L-8 25 M9 -1 L8 25", 6)), line("M-28 -23 H28", 10), box({-11, -37, 22, 14}, 5)});
}

Path shapeOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Back:
    case Glyph::Previous:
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
    case Glyph::Stop:
        return box({-27, -27, 54, 54}, 10);
    case Glyph::Replay:
        return unite(thicken(arc({0, 1}, 27, 25, 305), 14), polygon({{32, -40}, {38, -1}, {-1, -10}}, 4));
    case Glyph::Undo:
        return unite(line("M-12 -14 H8 C38 -14 38 27 8 27 H-12", 14), polygon({{-40, -14}, {-8, -38}, {-8, 10}}, 4));
    case Glyph::Repeat: {
        const Path half = unite(line("M-30 0 Q-30 -19 -10 -19 H14", 11), polygon({{12, -38}, {39, -19}, {12, 0}}, 3));
        return unite(half, turned(half, 180));
    }
    case Glyph::SkipBack:
        return turned(skip(), 180);
    case Glyph::SkipForward:
        return skip();
    case Glyph::SoundOn:
        return unite(speaker(), line("M15 -11 Q23 0 15 11 M26 -23 Q43 0 26 23", 8));
    case Glyph::SoundOff:
        return unite(speaker(), line("M16 -10 L36 10 M36 -10 L16 10", 8));
    case Glyph::Music:
        return notes();
    case Glyph::MusicOff:
        return struckOut(notes());
    case Glyph::Camera:
        return camera();
    case Glyph::Gallery:
        return gallery();
    case Glyph::Bin:
        return bin();
    case Glyph::Eraser:
        return turned(subtract(box({-38, -20, 76, 40}, 9), box({-13, -22, 5, 44})), -42);
    case Glyph::Broom:
        return turned(all({line("M0 -41 V-10", 10), box({-16, -13, 32, 11}, 5),
                           svg("M-16 2 H16 L27 37 L14 39 L10 24 L7 40 H-7 L-10 24 L-14 39 L-27 37z")}),
                      35);
    case Glyph::Brush:
        return turned(unite(svg("M-6 -42 Q0 -50 6 -42 L10 4 H-10z"), svg("M-10 9 H10 Q26 30 0 48 Q-24 30 -10 9z")), 40);
    case Glyph::Star:
        return star({0, 2}, 44, 22, 5, 5);
    case Glyph::Heart:
        return heart({0, 3}, 72);
    case Glyph::Lock:
        return subtract(unite(box({-29, -8, 58, 44}, 9), line("M-16 -4 V-15 C-16 -38 16 -38 16 -15 V-4", 10)),
                        line("M0 8 V20", 10));
    case Glyph::Grid:
        return all(
            {box({-31, -31, 27, 27}, 7), box({4, -31, 27, 27}, 7), box({-31, 4, 27, 27}, 7), box({4, 4, 27, 27}, 7)});
    case Glyph::Info:
        return unite(circle({0, -26}, 10), line("M0 0 V27", 18));
    }
    return {};
}

} // namespace

Art glyph(Glyph glyph, Color color)
{
    return fill(shapeOf(glyph), color);
}

} // namespace studio::widgets
