#include "studio/tracing/Fills.h"

#include "studio/kit/art/Arrange.h"

namespace studio::tracing {
namespace {

using namespace palette;

/// A motif in staggered rows, on a colour that deepens downwards.
Clip strewn(const Rect& area, Color color, const Art& motif, double spacing = 66)
{
    Clip clip;
    clip.add(fill(box(area), linearGradient(area.topLeft(), color, {area.x, area.bottom()}, shade(color, 0.1))));
    const Piece motifs = repeated(motif, int(area.width / spacing) + 1, {spacing, 0});
    for (int row = 0; row * spacing * 0.7 < area.height; ++row)
        clip.add(motifs).at(area.topLeft() + Point{row % 2 / 2.0 + row * 0.07 - 1, row * 0.7} * spacing);
    return clip;
}

/// Slanting bands of these colours in turn.
Art striped(const Rect& area, const std::vector<Color>& colors, double width)
{
    Art art;
    for (std::size_t i = 0; double(i) * width < area.width + area.height; ++i) {
        const double reach = double(i) * width;
        const Path band = polygon({{reach, 0}, {reach + width + 2, 0}, {0, reach + width + 2}, {0, reach}});
        art += fill(band, colors[i % colors.size()]).at(area.topLeft());
    }
    return art.clippedTo(box(area));
}

} // namespace

Clip fills(const Rect& area)
{
    const Color gold = Color::rgb(0xFFC61A);
    const Art daisy = rosette(fill(circle({0, -9}, 6.5), white), 5) + fill(circle({}, 5), yellow);
    const Art wave = stroke(svg("M-33 0 q16.5 -16 33 0 t33 0"), tint(blue, 0.6), 8);
    const Art sprinkles =
        stroke(polyline({{-22, -6}, {-10, 4}}), white, 8) + stroke(polyline({{10, 8}, {20, -4}}), yellow, 8);
    return Clip::ofFrames({
        strewn(area, red, fill(circle({}, 11), white)),
        striped(area, {orange, tint(orange, 0.4)}, 46),
        strewn(area, emerald, daisy),
        strewn(area, blue, wave),
        strewn(area, teal, stroke(circle({}, 10), white, 5) + fill(circle({24, 14}, 4), white)),
        strewn(area, purple, fill(star({}, 16, 8, 5, 2), yellow)),
        striped(area, {red, red, tint(red, 0.7)}, 28),
        strewn(area, gold, fill(star({}, 16, 8, 5, 2), white)),
        strewn(area, orange, fill(regularPolygon({}, 14, 4, 3), tint(yellow, 0.4))),
        striped(area, {emerald, tint(green, 0.25)}, 46),
        strewn(area, pink, fill(heart({}, 27), white)),
        strewn(area, Color::rgb(0x5C7CFA), sprinkles),
        striped(area, {rainbow.begin(), rainbow.end()}, 70),
    });
}

} // namespace studio::tracing
