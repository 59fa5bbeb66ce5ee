/*
 * Builds the fittings that the coloring games share, each as fresh art or a fresh clip, with no
 * state kept between calls. Shapes are joined with + from back to front. Things that can be
 * pressed or chosen get two frames that cover the same reach, so a touch lands alike in either.
 */
#include "studio/coloring/Desk.h"

#include <cstdio>

namespace studio::coloring {
namespace {

using namespace palette;

/// A rubber in its sleeve, 170 long.
Art rubber()
{
    return fill(box({-85, -36, 170, 82}, 22), shade(pink)) + fill(box({-85, -42, 170, 78}, 22), tint(pink, 0.25)) +
           fill(svg("M-14 -46 H74 Q88 -46 88 -32 V36 Q88 50 74 50 H-14z"), shade(blue)) +
           fill(svg("M-14 -46 H74 Q88 -46 88 -32 V26 Q88 38 74 38 H-14z"), blue) + fill(box({2, -46, 14, 84}), white) +
           stroke(svg("M-64 -22 H-36"), tint(pink, 0.7), 10);
}

} // namespace

std::string swatchName(Color color)
{
    // The x, six digits and the closing null take 8 of the 16 bytes. Padding with noughts keeps
    // the name seven long: 0x00CDFF gives x00CDFF.
    char name[16];
    std::snprintf(name, sizeof name, "x%06X", color.toRgb());
    return name;
}

Clip board(Color color)
{
    constexpr Rect whole{0, 0, 1680, 1080};
    Art dabs;
    for (int i = 0; i < 46; ++i) {
        // The multiples wrap round the board, a scatter that comes out the same on every run. For
        // i = 3 the spot is (1923 mod 1680, 1221 mod 1080) = (243, 141).
        const Point spot{std::fmod(i * 641.0, whole.width), std::fmod(i * 397.0 + 30, whole.height)};
        dabs += i % 3 == 0 ? widgets::sparkle(white.withAlpha(0.7)).scaled(0.8).at(spot)
                           : fill(circle(spot, 12 + i % 5 * 7), white.withAlpha(0.3));
    }
    Clip clip;
    clip.add(fill(box(whole), linearGradient({}, tint(color, 0.5), {0, whole.height}, tint(color, 0.78))) +
             dabs.clippedTo(box(whole)));
    return clip;
}

Art paletteColumn(Color color, double width)
{
    const Rect column = Rect::around({}, width, 1080);
    return fill(box(column), tint(color, 0.86)) + fill(box({column.x, column.y, 16, 1080}), color) +
           fill(box({column.x + 16, column.y, 10, 1080}), ink.withAlpha(0.07));
}

Clip toolButton(widgets::Glyph glyph, Point origin)
{
    constexpr double side = 164;
    // Moves the box so that the chosen fraction falls on the origin: (0, 1) gives a centre of (82,
    // -82), so the box spans 0 to 164 across and -164 to 0 down.
    const Point centre{(0.5 - origin.x) * side, (0.5 - origin.y) * side};
    const Art reach = touchArea(box(Rect::around(centre, side, side)));
    const Art face = widgets::button(glyph).centred();
    return Clip::ofFrames({reach + face.at(centre), reach + face.scaled(0.88).at(centre)});
}

Clip eraserButton()
{
    const Path tray = box(Rect::around({}, 230, 130), 46);
    return Clip::ofFrames({touchArea(tray) + rubber().rotated(-10),
                           fill(tray, yellow) + fill(grow(tray, -9), white) + rubber().scaled(1.02).rotated(-10)});
}

Art eraserPointer()
{
    return rubber().rotated(-35).centred();
}

Clip paintSwatch(Color color)
{
    const Art reach = touchArea(box(Rect::around({}, 150, 150)));
    const Art dab = widgets::paintBlob(color).centred();
    return Clip::ofFrames({reach + dab.scaled(0.88), reach + fill(circle({}, 75), shade(color, 0.25)) +
                                                         fill(circle({}, 67), white) + dab.scaled(0.84)});
}

Clip wigglingTool(const Art& tool, double reach)
{
    const Rect whole = tool.at(-reach, 0).bounds();
    Clip clip(36);
    clip.add(touchArea(box(whole)));
    // The shadow and the tool wobble together over a touch box that stays still. Clipping the
    // shadow, set 90 in and 12 down, keeps it from widening the bounds.
    clip.add(fill(box({whole.x + 90, whole.y + 12, whole.width - 90, whole.height}, 16), ink.withAlpha(0.1))
                 .clippedTo(box(whole)) +
             tool.at(-reach, 0))
        .loop(moves::wobble(3));
    return clip;
}

Clip scribbleHint()
{
    constexpr int frames = 48;
    const Path scribble = curve({{-120, 10}, {-80, -70}, {-50, 40}, {0, -70}, {30, 40}, {80, -70}, {120, 10}});
    Clip hint(frames);
    hint.add(touchArea(box(Rect::around({}, 420, 360)))).deaf();
    hint.add(stroke(scribble, white, 40) + stroke(scribble, orange, 24)).at(0, -50).deaf();
    hint.add(widgets::hand().height(170))
        .at(0, -50)
        .loop([scribble](double t) {
            // Goes from 0 at t = 0 to 1 at t = 0.5 and back to 0 at t = 1, slowing at both ends,
            // so the loop has no jump.
            const Point spot = pointAlong(scribble, 0.5 - 0.5 * std::cos(2 * pi * t));
            return Pose{.x = spot.x, .y = spot.y};
        })
        .deaf();
    return hint.onBeat(gameBeat.frames);
}

Clip pointingArrow()
{
    // Turned before it is anchored, so that the fractions apply to the upright arrow: -0.1 hangs
    // it a tenth of its height below the origin.
    return Clip::looping(widgets::arrow().rotated(-90).anchored(0.5, -0.1), 20, moves::bob(14));
}

Clip strokePart(const Path& region)
{
    Clip area;
    area.add(touchArea(region));
    area.confineTo(region);
    Clip part;
    // The white lies outside the area, so that only strokes pay for being cut to the region.
    part.add(fill(region, white)).deaf();
    part.add("area", area);
    return part;
}

} // namespace studio::coloring
