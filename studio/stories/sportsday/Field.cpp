/*
 * Paints the sports day's backgrounds and the props and costumes that its scenes and games share.
 * The backgrounds are painted from back to front in a frame of 2560 by 1080 measured from its
 * top-left corner, so the order of the calls decides what covers what. Scenes place things from
 * the frame's middle instead, which is why court() adds {1280, 540} to hoop. Props such as the
 * hurdle have their origin on the ground, so that they can be placed by their feet.
 */
#include "studio/stories/sportsday/Field.h"

#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"

namespace studio::stories::sportsday {

using namespace palette;
using namespace scenery;

namespace {

constexpr Color track = Color::rgb(0xE8734F);
constexpr Color turf = Color::rgb(0x5FC96B);

Color teamColour(cast::Member member)
{
    // The runner and the shooter share yellow; anyone who is not named here, the rival included,
    // gets red.
    return member == runner || member == shooter ? yellow : member == teammate ? blue : red;
}

Art stands(double width)
{
    Art art = fill(box({0, 0, width, 150}, 18), tint(purple, 0.4));
    for (int row = 0; row < 3; ++row)
        for (double x = 40 + row * 22; x < width - 30; x += 66)
            art += fill(circle({x, 34.0 + row * 42}, 19), nth(int(x / 66) + row * 3));
    return art + fill(box({-10, 140, width + 20, 26}, 10), shade(purple)) + standBunting(16, width - 16, -50, 2);
}

} // namespace

cast::Costume kit(cast::Member member)
{
    const Color colour = teamColour(member);
    // The teammate and the rival both wear 3, and only the colour tells their vests apart.
    return {.body = fill(box({-62, -52, 124, 104}, 30), colour) + fill(circle({0, 0}, 26), white) +
                    lettering(member == runner    ? "1"
                              : member == shooter ? "7"
                                                  : "3",
                              34, shade(colour, 0.45))};
}

Role athlete(cast::Member member, Point feet)
{
    return {member, feet, kit(member)};
}

Clip sportsField()
{
    scenery::Scene scene(0);
    scene.daylight(scenery::Light::Summer);
    scene.paint(hills(Color::rgb(0x8FDC8C), 470, 50));
    scene.paint(stands(900).at(140, 430));
    // The two stands cover 140 to 1040 and 1520 to 2420, which leaves the middle open to the
    // hills.
    scene.paint(stands(900).at(1520, 430));
    scene.land(turf, 620, 18);
    scene.paint(fill(box({0, 760, 2560, 190}), track));
    // Four lines make three lanes; the outer two lie along the track's edges at 760 and 950.
    for (double y : {760, 822, 886, 948})
        scene.paint(fill(box({0, y - 3, 2560, 6}), white.withAlpha(0.9)));
    scene.paint(fill(box({1230, 760, 14, 190}), white));
    scene.strew({flower(yellow), flower(pink), grass()}, {0, 975, 2560, 90}, 16);
    return scene.finish();
}

Clip openSky()
{
    scenery::Scene scene(0);
    scene.wash(Color::rgb(0x8FD3FF), Color::rgb(0xD9F1FF));
    return scene.finish();
}

Clip court()
{
    scenery::Scene scene(0);
    scene.wash(Color::rgb(0xFFE3B8), Color::rgb(0xFFD39A));
    scene.paint(
        fill(box({0, 0, 2560, 560}), linearGradient({0, 0}, Color::rgb(0x9EC9F2), {0, 560}, Color::rgb(0xC7E2FA))));
    for (double x = 120; x < 2560; x += 420)
        scene.paint(window().scaled(0.5).at(x + 90, 230));
    scene.paint(fill(box({0, 560, 2560, 520}), linearGradient({0, 560}, wood, {0, 1080}, shade(wood, 0.12))));
    // Each joint leans 260 to the left on its way down, so the loop runs past the right edge: the
    // last starts at 2680 and ends at 2420, which still fills the bottom corner.
    for (double x = -200; x < 2760; x += 180)
        scene.paint(stroke(polyline({{x, 560}, {x - 260, 1080}}), shade(wood, 0.2), 4));
    scene.paint(stroke(ellipse({1280, 820}, 520, 120), white.withAlpha(0.8), 10));
    scene.paint(fill(box({0, 552, 2560, 16}), shade(wood, 0.35)));
    // The hoop: a post, a board and the ring, whose front lies over the ball.
    const Point ring = Point{1280, 540} + hoop;
    // The post stands on a heavy foot on the floor, behind the court's line.
    const double floor = 930;
    const Color steel = Color::rgb(0x6C7A89);
    scene.paint(widgets::groundShadow(260).at(ring.x + 137, floor + 4));
    // The post ends at 910, inside the foot that is painted over it from 886 down. Post, foot and
    // shadow are all centred 137 to the right of the ring.
    scene.paint(fill(box({ring.x + 120, ring.y - 60, 34, floor - ring.y + 40}, 10), steel));
    scene.paint(fill(box({ring.x + 47, floor - 40, 180, 48}, 20), shade(steel, 0.25)) +
                fill(box({ring.x + 47, floor - 44, 180, 36}, 18), steel));
    scene.paint(fill(box({ring.x - 20, ring.y - 230, 190, 250}, 16), white) +
                stroke(box({ring.x - 20, ring.y - 230, 190, 250}, 16), red, 10) +
                stroke(box({ring.x + 20, ring.y - 130, 100, 90}, 6), red, 8));
    Art net;
    for (int i = 0; i <= 6; ++i) {
        const double x = ring.x - 90 + i * 30;
        // Seven strings run from 90 either side of the ring to 45 either side, 120 lower. The ring
        // is painted after them and hides their upper ends.
        net += stroke(polyline({{x, ring.y}, {ring.x - 45 + i * 15, ring.y + 120}}), white, 5);
    }
    scene.paint(net + stroke(polyline({{ring.x - 70, ring.y + 60}, {ring.x + 70, ring.y + 60}}), white, 5));
    scene.paint(fill(ellipse(ring, 100, 18), Color::rgb(0xFF7A1A)) + fill(ellipse(ring, 84, 10), shade(wood, 0.3)));
    return scene.finish();
}

Art standBunting(double left, double right, double top, int firstColor)
{
    Art poles;
    for (double x : {left, right})
        poles += fill(box({x - 7, top - 8, 14, 96}, 7), white) + fill(circle({x, top - 8}, 12), yellow);
    return poles + bunting(right - left, firstColor).at(left, top);
}

Art hurdle()
{
    Art posts;
    // The origin is on the ground midway between the posts, and the bar's top is 162 above it.
    for (double x : {-52, 52})
        posts += fill(box({x - 8, -150, 16, 150}, 6), Color::rgb(0x8B98A8)) +
                 fill(box({x - 22, -10, 44, 12}, 6), Color::rgb(0x6C7A89));
    Art bar = fill(box({-70, -162, 140, 40}, 10), white);
    for (int i = 0; i < 4; ++i)
        bar += fill(box({-60 + i * 36.0, -162, 18, 40}), red).clippedTo(box({-70, -162, 140, 40}, 10));
    return posts + bar;
}

Art basketballArt(double size)
{
    return picture("basketball", size);
}

Art rope(Point from, Point to)
{
    const Point middle = lerp(from, to, 0.5);
    const Art line = stroke(polyline({from, to}), Color::rgb(0xC8955C), 22) +
                     stroke(polyline({from, to}), Color::rgb(0xE8C08A), 8).at(0, -4);
    // The ribbon is an upright box that does not turn with the rope, which suits the level ropes
    // it is used for.
    return line + fill(box(Rect::around(middle, 34, 60), 8), red);
}

} // namespace studio::stories::sportsday
