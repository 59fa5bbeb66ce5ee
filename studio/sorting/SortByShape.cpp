// Shapes with faces, sorted into toy boxes that show the shape on their fronts. Each frame is a level.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr double toySize = 150;
constexpr double boxWidth = 300, boxHeight = 250;
constexpr int slotsPerBox = 2;

using Outline = Path (*)(double size);

Path circleOf(double size)
{
    return circle({}, size / 2);
}
Path squareOf(double size)
{
    return box(Rect::around({}, size * 0.9, size * 0.9), size * 0.1);
}
Path triangleOf(double size)
{
    return regularPolygon({0, size * 0.1}, size * 0.6, 3, size * 0.08);
}
Path starOf(double size)
{
    return star({}, size * 0.55, size * 0.26, 5, size * 0.04);
}
Path heartOf(double size)
{
    return heart({}, size);
}
Path ovalOf(double size)
{
    return ellipse({}, size * 0.36, size * 0.5);
}
Path diamondOf(double size)
{
    return polygon({{0, -size / 2}, {size * 0.4, 0}, {0, size / 2}, {-size * 0.4, 0}}, 10);
}
Path hexagonOf(double size)
{
    return regularPolygon({}, size * 0.52, 6, size * 0.06);
}
Path rectangleOf(double size)
{
    return box(Rect::around({}, size, size * 0.62), size * 0.08);
}

/// A shape with a friendly face, as the child picks it up.
Art toy(Outline outline, Color color, double size = toySize)
{
    const Path body = outline(size);
    const double eye = size * 0.055;
    return fill(grow(body, 4), shade(color, 0.25)) + fill(body, color) +
           fill(circle({-size * 0.13, -size * 0.02}, eye), ink) + fill(circle({size * 0.13, -size * 0.02}, eye), ink) +
           fill(circle({-size * 0.11, -size * 0.04}, eye * 0.4), white) +
           fill(circle({size * 0.15, -size * 0.04}, eye * 0.4), white) +
           stroke(arc({0, size * 0.05}, size * 0.1, 20, 160), ink, size * 0.03);
}

/// One frame for each shape of the level, each shape in its own colour.
Clip toyOf(const std::vector<Outline>& outlines, const std::vector<Color>& colors, double size = toySize)
{
    std::vector<Piece> looks;
    for (std::size_t shape = 0; shape < outlines.size(); ++shape)
        looks.push_back(toy(outlines[shape], colors[shape], size));
    return Clip::ofFrames(looks);
}

/// The hole in the front of a box: one frame for each shape of the level.
Clip holes(const std::vector<Outline>& outlines)
{
    std::vector<Piece> looks;
    for (Outline outline : outlines)
        looks.push_back(fill(outline(130), shade(ink, 0.1)) + stroke(outline(130), cream, 8));
    return Clip::ofFrames(looks);
}

/// A sorted toy sits on top of the box just as it was dragged there.
Clip toyBox(const std::vector<Outline>& outlines, const std::vector<Color>& colors, Color color)
{
    Clip clip;
    clip.add(widgets::groundShadow(boxWidth * 0.95));
    for (int slot = 1; slot <= slotsPerBox; ++slot)
        clip.add("correct" + std::to_string(slot), toyOf(outlines, colors, 130))
            .at((slot - 1.5) * 120, -boxHeight - 30)
            .hidden();
    clip.add(widgets::slab(boxWidth, boxHeight, color, 36).at(0, -boxHeight / 2));
    clip.add(fill(box({-boxWidth / 2 + 20, -boxHeight + 16, boxWidth - 40, 26}, 13), tint(color, 0.45)));
    clip.add("pictureShown", holes(outlines)).at(0, -boxHeight / 2 + 6);
    return clip;
}

struct Level {
    std::vector<Outline> shapes;
    int toysPerShape;
};

std::vector<Level> levels()
{
    return {{{circleOf, squareOf, triangleOf}, 2},
            {{starOf, heartOf}, 2},
            {{ovalOf, diamondOf, rectangleOf}, 2},
            {{hexagonOf, circleOf}, 2},
            {{triangleOf, starOf, heartOf}, 2}};
}

/// Each shape of a level has a colour of its own, none of them that of a box.
std::vector<Color> toyColors(const Level& level, int levelNumber)
{
    const std::vector<Color> colors{red, blue, yellow, green, purple};
    std::vector<Color> chosen;
    for (std::size_t shape = 0; shape < level.shapes.size(); ++shape)
        chosen.push_back(colors[(shape + std::size_t(levelNumber)) % colors.size()]);
    return chosen;
}

/// The toys in a zigzag row, hanging from the middle of the top edge.
Clip tray(const Level& level, const std::vector<Color>& colors)
{
    const int count = int(level.shapes.size()) * level.toysPerShape;
    Clip clip;
    for (int i = 0; i < count; ++i)
        clip.add("o" + std::to_string(i + 1), toyOf(level.shapes, colors))
            .at((i - (count - 1) / 2.0) * 160, 100 + (i % 2) * 80);
    return clip;
}

Clip backgrounds()
{
    Clip clip(3);
    clip.add(aboutMiddle(scenery::room(1))).onFrame(1);
    clip.add(aboutMiddle(scenery::classroom(2))).onFrame(2);
    clip.add(aboutMiddle(scenery::bedroom(0))).onFrame(3);
    return clip.stopAt(1);
}

Clip game()
{
    const std::vector<Level> all = levels();
    Clip clip(int(all.size()));
    clip.add("bg", backgrounds());
    const std::vector<Color> boxes{orange, teal, pink};
    for (std::size_t l = 0; l < all.size(); ++l) {
        const int frame = int(l) + 1;
        const std::vector<Color> colors = toyColors(all[l], frame);
        for (std::size_t b = 0; b < all[l].shapes.size(); ++b)
            clip.add("basket" + std::to_string(b + 1), toyBox(all[l].shapes, colors, boxes[(b + l) % boxes.size()]))
                .onFrame(frame);
        clip.add("mc", tray(all[l], colors)).onFrame(frame);
    }
    addRoundPieces(clip);
    return clip.stopAt(1);
}

void cook(Studio& studio)
{
    Clip clip = game();
    // Shared with the object sorting, whose sounds write it.
    nameMusic(clip, std::string(sortingGames) + "Music/bg 1.mp3");
    studio.clip(std::string(sortingGames) + "SWF/SortByShape", clip);
}

const Recipe recipe{"SortByShape", cook};
const Cover cover{"Sorting_games", "SortByShape", [] {
                      return toyBox({starOf}, {yellow}, teal).still().height(200).at(60, 100) +
                             toy(starOf, yellow, 110).at(-90, -40) + toy(circleOf, red, 90).at(10, -90);
                  }};

} // namespace
} // namespace studio::sorting
