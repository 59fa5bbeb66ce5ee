/*
 * Draws the carnival's places and things and starts the friends on their walks. Both views of the
 * fair are stacked from the back to the front: the fairground, then any grass, a violet veil, and
 * last the strings of lights, which the veil therefore does not dim. The things are plain pictures
 * built from layered shapes around their own origin, where a later shape covers an earlier one, so
 * the order of the sums matters.
 */
#include "studio/stories/carnival/Fair.h"

#include "studio/kit/Kit.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

/// A wire that sags between two posts, with bulbs of every colour. Each bulb's glow brightens and dims once in four
/// seconds, in six steps: the glows of a whole fair that changed more often would cost as much as a monster acting.
Clip lightString(double width, double sag, int bulbs)
{
    Clip clip(96);
    std::vector<Point> wire;
    // Seventeen points on a parabola that is 0 at both posts and reaches the full sag at t = 0.5.
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        wire.push_back({width * t, 4 * sag * t * (1 - t)});
    }
    clip.add(stroke(curve(wire), ink.withAlpha(0.7), 5));
    for (int i = 0; i < bulbs; ++i) {
        // The bulbs start half a gap in from either end. With 14 on 1300 the gap is about 93, and
        // it stays the same across the point where two strings meet.
        const double t = (i + 0.5) / bulbs;
        // The same parabola as the wire's, 16 lower, so that the bulbs hang beneath it. A change
        // to one formula must be made in both.
        const Point at{width * t, 4 * sag * t * (1 - t) + 16};
        const Color color = nth(i);
        // The phase goes 0, 1/3, 2/3 and round again, so that neighbouring bulbs do not brighten
        // together.
        clip.add(glowAround({}, 46, tint(color, 0.4), 0.55)).at(at).loop(moves::glimmer(1, i % 3 / 3.0));
        clip.add(fill(ellipse({}, 13, 17), tint(color, 0.25)) + fill(box({-7, -24, 14, 10}, 3), ink)).at(at);
    }
    return waitingBeatOf(clip);
}

void hangLights(Clip& place, double top)
{
    // Together the strings run from -20 to 2580, a little past both sides of the frame.
    place.add(lightString(1300, 90, 14)).at(-20, top);
    // Both hang from one point, so that the wire runs on unbroken where they meet.
    place.add(lightString(1300, 110, 14)).at(1280, top);
}

} // namespace

Clip fairAtDusk(int variant)
{
    Clip place;
    place.add(waitingBeatOf(scenery::fairground(variant)));
    // The veil covers the whole frame, so it is deaf in order not to catch the touches meant for
    // what lies below.
    place.add(fill(box(scenery::frame), Color::rgb(0x5A3F8C).withAlpha(0.18))).deaf();
    hangLights(place, 150);
    return place;
}

Clip fairCloseUp(int variant)
{
    const Color turf = Color::rgb(0x6CCB7E), haze = Color::rgb(0xEAF4F2);
    Clip place;
    place.add(waitingBeatOf(scenery::fairground(variant)));
    // The fair lies beyond two rises of grass, each nearer one greener, so that its wheel and tents stand behind a
    // soft crest rather than a line. A sandy path winds in from the near corner.
    Art ground = scenery::hills(turf.mixed(haze, 0.6), 460, 26, variant) +
                 scenery::hills(turf.mixed(haze, 0.35), 530, 20, variant + 1) +
                 scenery::hills(turf.mixed(haze, 0.18), 600, 16, variant + 2) +
                 fill(box({0, 660, 2560, 420}), linearGradient({0, 660}, turf.mixed(haze, 0.18), {0, 1080}, turf));
    const Color sand = Color::rgb(0xF2D9A6);
    // The path starts at y = 1120, below the bottom of the frame at 1080, so that its near end is
    // cut off by the edge and not seen as a rounded tip.
    const Path path = blob({{60, 1120},
                            {520, 1120},
                            {760, 820},
                            {1060, 590},
                            {1250, 470},
                            {1200, 462},
                            {930, 560},
                            {560, 760},
                            {180, 980}});
    // Paler towards the top, as the grass is, so that the path recedes with it.
    ground += fill(path, linearGradient({0, 460}, sand.mixed(haze, 0.45), {0, 1080}, sand));
    // The tufts grow towards the viewer: at y = 520 the scale is about 0.85, at 900 it is 1.1.
    for (const auto& [x, y] : {std::pair{160.0, 600.0},
                               {420, 540},
                               {1640, 520},
                               {1900, 600},
                               {2300, 560},
                               {2470, 700},
                               {90, 800},
                               {2380, 900}})
        ground += scenery::grass(shade(turf, 0.15)).scaled(0.5 + y / 1500).at(x, y);
    place.add(ground);
    place.add(fill(box(scenery::frame), Color::rgb(0x5A3F8C).withAlpha(0.12))).deaf();
    hangLights(place, 40);
    return place;
}

Art stall(Color stripes)
{
    Art art = fill(box({-300, -440, 600, 440}, 10), tint(stripes, 0.8));
    // Prizes on a shelf at the back.
    art += fill(box({-280, -250, 560, 20}, 6), wood);
    art += picture("teddy-bear", 150).standing().at(-170, -250) + picture("wrapped-gift", 110).standing().at(0, -250) +
           picture("teddy-bear", 130).standing().at(170, -250);
    // The counter comes after the prizes and the back wall, so it stands in front of them.
    art += fill(box({-300, -140, 600, 140}, 10), shade(stripes, 0.1)) + fill(box({-320, -150, 640, 30}, 12), wood);
    for (double x : {-300.0, 270.0})
        art += fill(box({x, -520, 30, 520}, 6), wood);
    // Eight strips of 80 cover x from -320 to 320. Each ends in a point 30 lower than its sides,
    // and the even ones take the stall's colour. They come last and so hide the tops of the posts.
    for (int i = 0; i < 8; ++i) {
        const double x = -320 + i * 80;
        art += fill(polygon({{x, -560}, {x + 80, -560}, {x + 80, -470}, {x + 40, -440}, {x, -470}}, 8),
                    i % 2 ? white : stripes);
    }
    return art;
}

Art goldCoin()
{
    const Color gold = Color::rgb(0xFFC933);
    // The darker disc, 6 lower, shows as a thin rim and gives the coin its thickness.
    return fill(circle({0, 6}, 62), shade(gold, 0.35)) + fill(circle({}, 62), gold) +
           stroke(circle({}, 46), shade(gold, 0.2), 7) + fill(star({}, 28, 13, 5, 3), tint(gold, 0.5)) +
           fill(ellipse({-24, -30}, 14, 8), white.withAlpha(0.6));
}

Art silverCoin()
{
    const Color silver = Color::rgb(0xD3DAE6);
    // Built like the gold coin but with a heart in place of the star, so that the two differ in
    // shape as well as in colour.
    return fill(circle({0, 6}, 62), shade(silver, 0.35)) + fill(circle({}, 62), silver) +
           stroke(circle({}, 46), shade(silver, 0.2), 7) + fill(heart({0, 4}, 54), tint(blue, 0.55)) +
           fill(ellipse({-24, -30}, 14, 8), white.withAlpha(0.7));
}

Art duck(Color color)
{
    const Art body = fill(ellipse({0, 0}, 95, 58), color) + fill(circle({58, -64}, 44), color) +
                     fill(polygon({{92, -66}, {136, -56}, {92, -44}}, 6), orange) +
                     fill(ellipse({-20, -8}, 46, 26), shade(color, 0.08)) + fill(circle({68, -74}, 9), ink) +
                     fill(circle({71, -77}, 3), white) + fill(polygon({{-95, -10}, {-128, -40}, {-88, -36}}, 8), color);
    // The patch of water goes under the body, so that only its rim shows around the duck.
    return fill(ellipse({0, 52}, 120, 18), Color::rgb(0x2E7FC0).withAlpha(0.4)) + body;
}

Art mole()
{
    const Color fur = Color::rgb(0x8C6242);
    // The glints in both eyes are shifted the same way, 4 right and 5 up, and not mirrored, as if
    // lit from one side.
    return fill(ellipse({0, 0}, 96, 118), fur) + fill(ellipse({0, 38}, 62, 70), tint(fur, 0.45)) +
           fill(circle({-34, -40}, 14), ink) + fill(circle({34, -40}, 14), ink) + fill(circle({-30, -45}, 5), white) +
           fill(circle({38, -45}, 5), white) + fill(ellipse({0, -6}, 30, 22), pink) +
           fill(box({-14, 14, 12, 18}, 3), white) + fill(box({2, 14, 12, 18}, 3), white) +
           fill(ellipse({-74, 60}, 28, 16), pink) + fill(ellipse({74, 60}, 28, 16), pink);
}

Art cottonCandy(Color color)
{
    Art fluff;
    // The unlike factors 2.3 and 3.1 scatter the puffs without chance, so the candy looks the same
    // each time. The first puff lies at (58, -150) with radius 62, the second near (-2, -110) with
    // 60; later ones shrink to 46, and pale and full colour take turns.
    for (int i = 0; i < 9; ++i) {
        const double angle = i * 0.7;
        fluff += fill(circle({58 * std::cos(angle * 2.3), -150 + 48 * std::sin(angle * 3.1)}, 62 - i * 2),
                      i % 2 ? color : tint(color, 0.3));
    }
    return fill(box({-9, -110, 18, 190}, 8), cream) + fluff;
}

Art ticket()
{
    // Half circles are bitten out of the short sides. They reach in to x = -166 and 166, which
    // leaves the yellow border clear of them.
    const Path shape = subtract(box({-200, -100, 400, 200}, 22), unite(circle({-200, 0}, 34), circle({200, 0}, 34)));
    return fill(shape, red) + stroke(box({-150, -70, 300, 140}, 14), yellow, 8) +
           fill(star({0, 0}, 52, 24, 5, 4), yellow);
}

Role plumArrives(double toX, int frames)
{
    // The walk is the role's first act, so whatever a scene chains on begins once Plum has
    // stopped.
    return Role(plum, {-1150, ground}).walksTo(toX, frames);
}

Role mangoArrives(double toX, int frames)
{
    // Starts 150 further left than Plum, so that Mango comes in behind.
    return Role(mango, {-1300, ground}).walksTo(toX, frames);
}

} // namespace studio::stories::carnival
