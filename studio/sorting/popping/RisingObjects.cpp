// Balloons, shapes in bubbles and asteroids that rise to be burst.

#include "studio/sorting/popping/Popping.h"

namespace studio::sorting {
namespace {

using namespace palette;

// The face is added after the body so that it lies on top.
Art faced(const Art& body, Point face, double faceWidth)
{
    return body + cuteFace(faceWidth).at(face);
}

Art smilingBalloon(Color color)
{
    return faced(widgets::balloon(color), {0, -14}, 92);
}

std::vector<Look> balloons()
{
    std::vector<Look> looks;
    // Only the art is given, so label stays empty and color keeps its default. Neither matters
    // here: poolObject skips empty labels, and it reads the colour only for objects that splash.
    for (const Color color : {red, orange, yellow, green, teal, blue, purple, pink})
        looks.push_back({smilingBalloon(color)});
    return looks;
}

struct ShapeLook {
    const char* name;
    Path outline;
    Color color;
};

std::vector<Look> shapesInBubbles()
{
    const std::vector<ShapeLook> shapes{
        {"Circle", circle({}, 72), red},
        {"Heart", heart({0, 6}, 165), pink},
        {"Star", star({0, 8}, 92, 44, 5, 8), yellow},
        {"Square", box({-64, -64, 128, 128}, 14), blue},
        {"Triangle", regularPolygon({0, 14}, 88, 3, 12), green},
        {"Diamond", polygon({{0, -90}, {64, 0}, {0, 90}, {-64, 0}}, 10), teal},
        {"Oval", ellipse({}, 88, 58), purple},
        {"Rectangle", box({-88, -54, 176, 108}, 12), orange},
        {"Hexagon", regularPolygon({}, 80, 6, 10), shade(pink, 0.1)},
    };
    std::vector<Look> looks;
    for (const ShapeLook& shape : shapes) {
        // The darker copy, grown by 6, goes underneath and shows as a rim around the outline.
        const Art body = fill(grow(shape.outline, 6), shade(shape.color, 0.18)) + fill(shape.outline, shape.color);
        // The name becomes the label of the shape's frame, so a game can ask for "Heart" without
        // knowing its number.
        looks.push_back({widgets::bubble(122) + faced(body, {0, 4}, 90), shape.name});
    }
    return looks;
}

Art rockWithFace(Color color, int craters)
{
    Art rock = picture("rock", 230).tinted(color, 0.45);
    // Craters sit 110 degrees apart and shrink by 2: the first three are at 40, 150 and 260 with
    // radii 15, 13 and 11. A ninth would have a radius of -1, so keep the count at eight or fewer.
    for (int crater = 0; crater < craters; ++crater) {
        const Point spot = polar({0, 10}, 72, 40 + crater * 110);
        rock += fill(circle(spot, 15 - crater * 2), shade(color, 0.35).withAlpha(0.55));
    }
    const Art glow = glowAround({0, 70}, 150, tint(orange, 0.3), 0.5);
    return glow + faced(rock, {0, 4}, 130);
}

std::vector<Look> asteroids()
{
    std::vector<Look> looks;
    const std::array colors{brown, purple, teal, orange, pink, blue, red, green};
    // The remainder varies the craters along the row: 1, 2, 3, 1, 2, 3, 1, 2.
    for (std::size_t i = 0; i < colors.size(); ++i)
        looks.push_back({rockWithFace(colors[i], 1 + int(i % 3))});
    return looks;
}

void cook(Studio& studio)
{
    const std::string folder = poppingFolder + "SWF/";
    // With splashes false, all looks of a stream share one firework, and the last number is its
    // radius.
    studio.clip(folder + "Ballons", streamOfObjects(scenery::fairground, balloons(), false, 200));
    studio.clip(folder + "Shapes", streamOfObjects(scenery::meadow, shapesInBubbles(), false, 190));
    studio.clip(folder + "Asteroids", streamOfObjects(scenery::space, asteroids(), false, 200));
}

// Reads three looks in a row without a check, so `first + 2` must be a valid index. The middle one
// is added last and at full size, to stand in front of its neighbours; for the asteroids, which
// start at 1, that is the teal one.
Art trio(const std::vector<Look>& looks, std::size_t first)
{
    return looks[first].art.at(-150, 30).scaled(0.8) + looks[first + 2].art.at(150, 40).scaled(0.8) +
           looks[first + 1].art.at(0, -20);
}

const Recipe recipe{"rising-objects", cook};
const Cover balloonsCover{"Popping_games", "PopTheObjects_Ballons", [] { return trio(balloons(), 0); }};
const Cover shapesCover{"Popping_games", "PopTheObjects_Shapes", [] { return trio(shapesInBubbles(), 0); }};
const Cover asteroidsCover{"Popping_games", "PopTheObjects_Asteroids", [] { return trio(asteroids(), 1); }};

} // namespace
} // namespace studio::sorting
