/*
 * Paints the valley in separate layers, which callers stack and slide at their own speeds. The
 * long layers are each drawn as one tile of `tileWidth` and handed to `repeated`, which lays
 * copies side by side until the asked width is covered. The sky and the sunlight are single
 * pictures the size of the frame. `whole` stacks the layers into a finished backdrop, from the
 * back to the front.
 */
#include "studio/shell/Valley.h"

#include "studio/kit/scenery/Scenery.h"

namespace studio::shell::valley {
namespace {

using namespace palette;

constexpr double tileWidth = 2560;
/// A strip that is dragged past its start shows this much more on the left.
constexpr double overscroll = 640;

// Copies start at -640 and then every 2558, as long as the start is left of `width`. For a width
// of 2560 that makes two, at -640 and 1918, and the layer ends at 4478. A tile's own x of 640
// therefore falls on the layer's origin.
Clip repeated(const Piece& tile, double width)
{
    Clip layer;
    // Tiles overlap a little, so that no seam shows between them.
    for (double x = -overscroll; x < width; x += tileWidth - 2)
        layer.add(tile).at(x, 0);
    return layer;
}

// Its origin is at the middle of the foot, so it can be placed on the ground. The sails are a
// separate piece, since they may have to turn about their own hub.
Art windmillTower()
{
    return fill(polygon({{-62, 0}, {-40, -210}, {40, -210}, {62, 0}}, 12), cream) +
           fill(polygon({{-58, -200}, {0, -275}, {58, -200}}, 14), tint(red, 0.2)) +
           fill(box({-18, -62, 36, 62}, 16), wood);
}

Art windmillSails()
{
    Art sails;
    // The cloth lies on one side of its arm only, and the quarter turns carry it round like a
    // pinwheel.
    for (int sail = 0; sail < 4; ++sail)
        sails +=
            (fill(box({0, -130, 36, 100}, 8), white) + stroke(polyline({{}, {0, -130}}), wood, 8)).rotated(90 * sail);
    return sails + fill(circle({}, 14), brown);
}

Art hotAirBalloon(Color color)
{
    const Path hull = svg("M0 -80 C50 -80 72 -44 66 -10 C60 24 30 46 20 66 H-20 C-30 46 -60 24 -66 -10 "
                          "C-72 -44 -50 -80 0 -80 Z");
    // The stripes are the same hull squeezed to 0.62 and then 0.24 of its width. The hull and the
    // basket come after the ropes and hide their ends.
    return stroke(polyline({{-16, 64}, {-12, 90}, {12, 90}, {16, 64}}), brown, 3) +
           fill(box({-17, 84, 34, 26}, 7), wood) + fill(hull, color) + fill(hull, cream).scaled(0.62, 1) +
           fill(hull, color).scaled(0.24, 1);
}

} // namespace

Art blueSky()
{
    return fill(box(scenery::frame), linearGradient({}, Color::rgb(0x74C0FC), {0, 760}, Color::rgb(0xDDF2FF)));
}

Art sun()
{
    return scenery::sun().scaled(0.9);
}

Clip sky(Point sun)
{
    Clip clip;
    clip.add(blueSky());
    // The parameter hides the function of the same name, so the call needs its `valley::`.
    clip.add(valley::sun().at(sun));
    return clip;
}

Clip sunlight(Point sun)
{
    // It is gone before the right edge, so that wherever the stretched light ends the blue goes on unbroken.
    constexpr double reach = 1400;
    // Both ends of the gradient use this one colour and differ only in alpha, so the light thins
    // out without changing its hue. With the train's sun at x = 1100 it is gone by 2500.
    const Color light = tint(yellow, 0.85);
    return Clip::holding(
        fill(box(scenery::frame), radialGradient(sun, reach, light.withAlpha(0.55), light.withAlpha(0))));
}

Clip clouds(double width, const Drift& drift)
{
    // Slow, and so only painted when they have gone a whole pixel.
    const auto afloat = [&drift](const Piece& piece, int frames, const Move& move) {
        return Clip::looping(piece, frames, moves::rounded(move)).onBeat(drift.beat);
    };
    Clip tile;
    int turn = 0;
    // Only the first entry spells out its type, and the bare braces after it take theirs from it.
    // The five clouds start a fifth of a cycle apart, so they don't sway in step.
    for (auto [spot, size] : {std::pair{Point{260, 210}, 0.9},
                              {{1130, 150}, 1.0},
                              {{1520, 250}, 0.6},
                              {{1930, 270}, 0.6},
                              {{2420, 130}, 0.8}})
        tile.add(afloat(scenery::cloud().scaled(size), drift.frames, moves::drift(36, 1, 0.2 * turn++))).at(spot);
    // The product has to come first, as `5 / 12` alone is 0 in whole numbers. The default 720
    // frames give 300.
    const int bobFrames = drift.frames * 5 / 12;
    tile.add(afloat(hotAirBalloon(pink).scaled(0.75), bobFrames, moves::bob(16))).at(1370, 100);
    tile.add(afloat(hotAirBalloon(orange).scaled(0.6), bobFrames, moves::bob(16, 1, 0.37))).at(2090, 84);
    return repeated(tile, width);
}

Clip mountains(double width)
{
    const Color far = Color::rgb(0xC3D5F5), near = Color::rgb(0xB4C4F0);
    Clip tile;
    tile.add(scenery::mountain(far).scaled(0.8).at(520, 720) + scenery::mountain(near).scaled(0.95).at(860, 730) +
             scenery::mountain(far).scaled(0.7).at(1560, 720) + scenery::mountain(near).scaled(0.9).at(2280, 730));
    tile.add(scenery::hills(Color::rgb(0xC4EFC0), 650, 36, 1, tileWidth).clippedTo(box({0, 0, tileWidth, 820})));
    return repeated(tile, width);
}

Clip meadows(double width, Windmill windmill)
{
    Clip tile;
    tile.add(scenery::hills(Color::rgb(0xA4E59F), 730, 30, 2, tileWidth).clippedTo(box({0, 0, tileWidth, 900})));
    tile.add(scenery::tree().scaled(0.7)).at(200, 810);
    tile.add(scenery::house().scaled(0.7)).at(470, 815);
    tile.add(scenery::pine().scaled(0.75)).at(690, 815);
    tile.add(scenery::fruitTree(red).scaled(0.65)).at(1040, 810);
    tile.add(scenery::bush().scaled(0.8)).at(1330, 820);
    tile.add(scenery::house(tint(yellow, 0.6), blue).scaled(0.6)).at(1620, 810);
    tile.add(scenery::tree(teal).scaled(0.6)).at(1850, 810);
    tile.add(windmillTower()).at(2200, 815);
    // The sails' hub is 210 above the tower's foot, at 815 - 210 = 605. The four sails are alike,
    // so a quarter turn ends on the picture it began with and the loop shows no jump.
    if (windmill == Windmill::Turning)
        tile.add(Clip::looping(windmillSails(), 150, moves::spin(0.25))).at(2200, 605);
    else
        tile.add(windmillSails()).at(2200, 605);
    tile.add(scenery::pine().scaled(0.55)).at(2430, 815);
    tile.add(scenery::hills(green, 835, 14, 3, tileWidth));
    for (int plant = 0; plant < 16; ++plant) {
        const Art kinds[] = {scenery::tulip(nth(plant)), scenery::flower(white), scenery::grass(),
                             scenery::flower(pink), scenery::mushroom()};
        // Sixteen plants 160 apart fill the 2560 of a tile evenly. The remainder cycles through 0,
        // 1 and 2, which sets them in rows at 1035, 1049 and 1063.
        tile.add(kinds[plant % 5].scaled(0.8)).at(80 + 160 * plant, 1035 + plant * 7 % 3 * 14);
    }
    return repeated(tile, width);
}

Clip railway(double width)
{
    Art track;
    // The sleepers stand at 20 to 2500, and the next tile's first one follows 78 after the last
    // instead of 80, too little to notice. The rail is added after them and covers their tops.
    for (double x = 20; x < tileWidth; x += 80)
        track += fill(box({x, railTop + 8, 44, 38}, 10), brown);
    return repeated(track + fill(box({0, railTop, tileWidth, 18}), Color::rgb(0x7C7590)), width);
}

Clip whole(int beat)
{
    Clip clip;
    for (const Clip& layer : {sky({2000, 120}), clouds(tileWidth, {.beat = beat}), mountains(tileWidth),
                              meadows(tileWidth, Windmill::Still)})
        clip.add(layer);
    // The repeated layers stick out on both sides, from -640 to 4478, and would otherwise count
    // towards the clip's size.
    clip.pinBounds(scenery::frame);
    return clip;
}

} // namespace studio::shell::valley
