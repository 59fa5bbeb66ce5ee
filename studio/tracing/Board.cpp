#include "studio/tracing/Board.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/tracing/StrokeParts.h"

#include <algorithm>

namespace studio::tracing {
namespace {

using namespace palette;

/// Between the board and the edge of a 4:3 screen.
constexpr double companionX = 598;
constexpr double companionWidth = 204;

Art easel(Color color)
{
    const Rect frame = paper.grown(24);
    const Art leg = stroke(polyline({{290, 400}, {345, 670}}), shade(wood, 0.12), 46);
    return withMirrorImage(widgets::groundShadow(130).at(345, 690) + leg) +
           fill(box(frame, 64), shade(color)).at(0, 14) + fill(box(frame, 64), color) + fill(box(paper, 44), cream);
}

/// The lines of a copybook, those that fall on the paper: top, dashed middle and baseline.
/// The groove stands between them, so they lie half its width beyond the pen's own line.
Art ruling(double top, double middle)
{
    const double left = paper.x + 30, right = paper.right() - 30;
    const auto rule = [&](double y, const Art& art) {
        return paper.grown(-30).contains({0, y}) ? art.at(0, y) : Art();
    };
    const Path solid = polyline({{left, 0}, {right, 0}});
    const Art dashes = repeated(stroke(polyline({{left, 0}, {left + 26, 0}}), tint(blue, 0.6), 6), 17, {51.6, 0});
    return rule(top - grooveWidth / 2, stroke(solid, tint(blue, 0.6), 6)) + rule(top + middle, dashes) +
           rule(top + baseline + grooveWidth / 2, stroke(solid, tint(red, 0.55), 6));
}

Art tray(double height, Color color)
{
    const Rect outer = Rect::around({}, companionWidth, height);
    return fill(box(outer, 52), shade(color)).at(0, 10) + fill(box(outer, 52), color) +
           fill(box(outer.grown(-10), 43), white);
}

/// `middle` is the height of the dashed line in the glyph's coordinates; without it the paper is plain.
Item itemOf(const Glyph& written, std::optional<double> middle, Color color, const Art& companion)
{
    const Point toCentre = -lineOf(written).bounds().centre();
    const Glyph glyph = transformed(written, Matrix::translation(toCentre));
    Clip board(72);
    board.add(easel(color) + (middle ? ruling(toCentre.y, *middle) : Art()) + groove(glyph));
    board.add(companion).at(companionX, -40).loop(moves::bob(7));
    return {glyph, board.onBeat(gameBeat.frames)};
}

Art smilingShape(const Glyph& glyph, Color color)
{
    std::vector<Point> contour;
    for (const PenStroke& penStroke : glyph) {
        std::vector<Point> points = penStroke.line.flattened().front();
        if (!contour.empty() && distance(contour.back(), points.back()) < distance(contour.back(), points.front()))
            std::ranges::reverse(points);
        contour.insert(contour.end(), points.begin(), points.end());
    }
    const Path outline = polygon(contour);
    const Art body = (fill(outline, color) + stroke(outline, color, 50)).fitted(146, 146).centred();
    const Art face = withMirrorImage(fill(circle({17, -6}, 9), white) + fill(circle({17, -5}, 5.5), ink)) +
                     stroke(arc({0, 2}, 17, 35, 145), ink, 5);
    // A shape with a point at the top has its middle lower down.
    const bool isPointed = !body.outline().contains({22, body.bounds().y + 22});
    return body + face.at(0, isPointed ? 12 : -2);
}

} // namespace

Item letterItem(char letter)
{
    // clang-format off
    constexpr std::array words{
        "red-apple", "banana", "cat-face", "dog-face", "elephant", "fish", "goat", "house", "ice-cream", "jellyfish",
        "kite", "lion", "monkey", "nest-with-eggs", "octopus", "pig-face", "princess" /* a queen */, "rainbow",
        "sun-with-face", "turtle", "umbrella", "violin", "spouting-whale", "fox", "yo-yo", "zebra"};
    // clang-format on
    const bool isCapital = letter < 'a';
    const int place = letter - (isCapital ? 'A' : 'a');
    const Color color = nth(place * 3 + (isCapital ? 0 : 5));
    return itemOf(letterGlyph(letter), isCapital ? baseline / 2 : smallLetterTop - grooveWidth / 2, color,
                  tray(companionWidth, color) + picture(words.at(std::size_t(place)), 152));
}

Item numberItem(int number)
{
    constexpr std::array things{"teddy-bear", "rabbit-face", "balloon", "lady-beetle", "star",
                                "red-apple",  "butterfly",   "fish",    "tulip",       "baby-chick"};
    const Color color = nth(number * 3);
    const int columns = number <= 3 ? 1 : 2, rows = (number + columns - 1) / columns;
    const double cell = columns == 1 ? 150 : 82;
    const Art thing = picture(things[std::size_t(number - 1) % things.size()], cell - 10);
    Art counted = tray(rows * cell + 50, color);
    for (int i = 0; i < number; ++i)
        counted += thing.at(Point{i % columns - (columns - 1) / 2.0, i / columns - (rows - 1) / 2.0} * cell);
    return itemOf(numberGlyph(number), baseline / 2, color, counted);
}

Item shapeItem(Form form)
{
    constexpr std::array colors{blue, orange, green, purple, teal, red, pink, yellow, blue, orange};
    const Color color = colors[std::size_t(form)];
    const Glyph glyph = shapeGlyph(form);
    return itemOf(glyph, {}, color, tray(companionWidth, color) + smilingShape(glyph, color));
}

} // namespace studio::tracing
