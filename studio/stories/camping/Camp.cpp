/*
 * Draws the camping story's landscape and props from plain shapes. One landscape serves every hour
 * and both distances: the hour picks the colours and the sky, and `rise` lifts the horizon for the
 * close view. Scenery and props are painted from back to front, so the order of the calls decides
 * what covers what. Several props take an amount, such as how far a tent is up or how roasted a
 * marshmallow is, and work out their shape or colour from it.
 */
#include "studio/stories/camping/Camp.h"

#include "studio/kit/scenery/Scene.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

constexpr Color stone = Color::rgb(0xC5C3D6);
constexpr Color toast = Color::rgb(0xD98A3D);

struct Greens {
    std::uint32_t far;
    std::uint32_t middle;
    std::uint32_t near;
    std::uint32_t needles;
};

void paintSky(scenery::Scene& scene, Hour hour, double rise)
{
    // Day and night have ready-made skies; what follows the two returns is dusk alone, where the
    // sun moves up with the horizon.
    if (hour == Hour::Day)
        return scene.daylight();
    if (hour == Hour::Night)
        return scene.starlight();
    scene.wash(Color::rgb(0x9C8CEB), Color::rgb(0xFFD09A));
    scene.paint(scenery::sun().tinted(orange, 0.35).scaled(1.3).at(1900, 570 - rise));
    for (Point place : {Point{250, 200}, {1380, 110}, {2200, 230}})
        scene.paint(scenery::cloud(tint(pink, 0.55)).scaled(0.9, 0.6).at(place));
    scene.animate(scenery::cloud(tint(pink, 0.6)).scaled(1, 0.65), 820, 170, moves::drift(26));
}

/// `rise` lifts the horizon.
Clip landscape(Hour hour, double rise)
{
    using namespace scenery;
    // The rows follow the order of Hour, whose value is the index. A new hour needs its row at the
    // same position.
    constexpr Greens byHour[] = {{0xB9EBD0, 0x9DE5AE, 0x7FDE8B, 0x4FBF8B},
                                 {0xC3C39C, 0x9CC88C, 0x7DC47F, 0x3F9F80},
                                 {0x6479BE, 0x4C93AC, 0x48ABA2, 0x236E80}};
    const Greens greens = byHour[int(hour)];
    const Art fir = pine(Color::rgb(greens.needles));

    Scene scene(0);
    paintSky(scene, hour, rise);
    // The mountains stand at 740, lower than the edge of the far land at 670, which is painted
    // next and hides their feet. The small firs are covered in the same way by the middle land.
    scene.putFarAway(mountain(purple), 1500, 740 - rise, 0.95);
    scene.putFarAway(mountain(blue), 1020, 740 - rise, 0.75);
    scene.land(Color::rgb(greens.far), 670 - rise, 50);
    for (auto [x, scale] : {std::pair{90, 0.55}, {740, 0.45}, {860, 0.33}, {1660, 0.35}, {1760, 0.45}, {2290, 0.5}})
        scene.putFarAway(fir, x, 780 - rise, scale);
    scene.land(Color::rgb(greens.middle), 750 - rise, 24);
    scene.land(Color::rgb(greens.near), 850 - rise, 20);
    // Larger trees stand lower, as nearer ones do: scale 1 gives y = 840 and 1.4 gives 896, before
    // `rise` is taken off.
    for (auto [x, scale] : {std::pair{500, 1.0}, {270, 1.35}, {2090, 1.1}, {2370, 1.4}})
        scene.stand(fir, x, 700 + 140 * scale - rise, scale);
    // The height grows by as much as the top goes up, so the grass reaches down to y = 1060 at any
    // rise.
    scene.strew({grass(shade(Color::rgb(greens.near), 0.18)).scaled(0.8)}, {0, 900 - rise, 2560, 160 + rise}, 18);
    // Only the two lower corners, from 0 to 540 and from 2020 to 2560, so that the middle stays
    // free. These do not move with the horizon.
    for (double x : {0, 2020})
        scene.strew({mushroom().scaled(0.8), flower(white).scaled(0.7), rock().scaled(0.5)}, {x, 960, 540, 70}, 3);
    if (hour == Hour::Night)
        for (Point place : {Point{640, 480}, {1960, 420}})
            scene.roam(fill(circle({}, 18), yellow.withAlpha(0.25)) + fill(circle({}, 7), yellow), place.x, place.y);
    return scene.finish();
}

// Spaces pebbles evenly along a flattened ring, with both end angles included: 200 to 340 degrees
// with 6 stones gives steps of 28. `count` must be at least 2, because the step divides by count -
// 1.
Art stones(double fromDegrees, double toDegrees, int count)
{
    Art art;
    for (int i = 0; i < count; ++i) {
        const Point direction = polar({}, 1, std::lerp(fromDegrees, toDegrees, double(i) / (count - 1)));
        const Art pebble = fill(ellipse({}, 36, 26), shade(stone, 0.14)) + fill(ellipse({-2, -5}, 32, 20), stone);
        art += pebble.scaled(i % 2 ? 0.88 : 1).at(direction.x * 158, direction.y * 44);
    }
    return art;
}

} // namespace

Clip clearing(Hour hour)
{
    return landscape(hour, 0);
}

Clip closeUp(Hour hour)
{
    return landscape(hour, 190);
}

cast::Costume camper(cast::Member member)
{
    return {.hat = member == plum ? cast::strawHat() : cast::cap(blue)};
}

cast::Acting shivering()
{
    // Twelve whole shakes as t goes from 0 to 1, so the end meets the start. The lean and the step
    // use the same value and move together.
    return [](double t) {
        const double shake = std::sin(2 * pi * t * 12);
        return cast::Stance{.leftArm = -50,
                            .rightArm = -50,
                            .armsInFront = true,
                            .mouth = cast::Mouth::Frown,
                            .eyes = cast::Eyes::Sad,
                            .lean = 1.5 * shake,
                            .squash = 0.06,
                            .step = 5 * shake};
    };
}

Art tent(const Pitch& pitch)
{
    // Each side reaches from 170 out to 360 and the top from 110 up to 500. std::lerp does not
    // stop at 1, so a larger value in `pitch` stretches the tent further.
    const double left = -std::lerp(170, 360, pitch.left), right = std::lerp(170, 360, pitch.right);
    const double top = -std::lerp(110, 500, pitch.top);
    // Slack cloth bulges, and taut cloth hangs in a little.
    const double belly = std::lerp(0.85, 0.45, std::min(pitch.top, 1.0));
    // `share` narrows the shape but leaves its height alone, so the three gables share a base and
    // a peak. Painted from wide to narrow, they become stripes.
    const auto gable = [&](double share) {
        Path shape;
        shape.moveTo({left * share, 0});
        shape.quadTo({left * share * belly, top * belly}, {-22 * share, top + 14});
        shape.quadTo({0, top - 12}, {22 * share, top + 14});
        shape.quadTo({right * share * belly, top * belly}, {right * share, 0});
        return shape.close();
    };
    Art art = widgets::groundShadow(right - left + 50).at((left + right) / 2, 0);
    art += fill(gable(1), red) + fill(gable(0.82), cream) + fill(gable(0.66), red);
    art += fill(box({left - 8, -16, right - left + 16, 24}, 12), shade(red));

    const Point lintel{0, top * 0.72};
    const double gap = 130 * pitch.door;
    // A closed door is a single seam. Otherwise the opening is 260 wide at its foot when `door` is
    // 1, with a flap folded back on either side.
    if (gap <= 0)
        return art + stroke(polyline({lintel, {0, -16}}), shade(red), 7);
    art += fill(polygon({lintel, {gap, 6}, {-gap, 6}}, 4), shade(red, 0.68));
    return art + withMirrorImage(fill(polygon({lintel, {gap, 6}, {gap * 1.45, -110}}, 6), yellow));
}

Art pennant()
{
    return stroke(svg("M0 0 V-90"), brown, 11) + fill(polygon({{4, -96}, {96, -68}, {4, -40}}, 6), yellow);
}

Art peg()
{
    return fill(polygon({{-19, -118}, {19, -118}, {15, -26}, {0, 8}, {-15, -26}}, 5), wood) +
           fill(box({-36, -140, 72, 34}, 15), purple) + fill(box({-36, -118, 72, 12}, 6), shade(purple));
}

Art mallet()
{
    return stroke(svg("M0 0 V-170"), wood, 26) + fill(box({-72, -232, 144, 84}, 22), blue) +
           withMirrorImage(fill(box({50, -238, 30, 96}, 13), shade(blue)));
}

Art lantern()
{
    return glowAround({0, -62}, 95, yellow, 0.6) + stroke(arc({0, -118}, 26, 180, 360), shade(red), 7) +
           fill(box({-32, -104, 64, 88}, 24), tint(yellow, 0.4)) + fill(ellipse({0, -54}, 12, 20), orange) +
           fill(box({-36, -122, 72, 26}, 12), red) + fill(box({-40, -22, 80, 22}, 9), red);
}

Art firewood()
{
    return stroke(svg("M-24 -20 L-44 -46"), brown, 22) + fill(box({-104, -32, 200, 64}, 26), brown) +
           stroke(svg("M-76 -10 H-8 M-40 13 H44"), shade(brown, 0.25), 6) + fill(ellipse({82, 0}, 24, 32), wood) +
           stroke(ellipse({82, 0}, 10, 16), brown, 5);
}

Art firePit(int logs)
{
    struct Lie {
        Point place;
        double degrees;
    };
    // Where each log lies, from the bottom of the pile to the top. There are seven places, so
    // `logs` must not exceed 7.
    constexpr Lie lies[] = {{{-40, -16}, 6},   {{44, -10}, -8},   {{-66, -52}, -42}, {{66, -52}, -138},
                            {{-38, -68}, -62}, {{38, -68}, -118}, {{0, -72}, -90}};
    // The far stones come first and the near ones after the logs, which puts the pile inside the
    // ring.
    Art art = fill(ellipse({}, 165, 46), shade(brown, 0.5)) + stones(200, 340, 6);
    for (int i = 0; i < logs; ++i)
        art += firewood().tinted(ink, 0.2 - 0.03 * i).scaled(0.85).rotated(lies[i].degrees).at(lies[i].place);
    return art + stones(175, 5, 8);
}

// One tongue drawn three times, each smaller and over the last. The middle one is mirrored, and
// the three swell at different rates, so the flame does not pulse as a whole.
Clip flames()
{
    const Path tongue = svg("M0 0 C-140 0 -120 -140 -64 -190 Q-56 -152 -34 -144 Q-42 -240 24 -300 C28 -210 112 -176 "
                            "108 -92 Q104 0 0 0z");
    Clip clip(48);
    clip.add(fill(tongue, Color::rgb(0xFF7043))).loop(moves::breathe(0.07, 3)).loop(moves::wobble(3, 2));
    clip.add(fill(tongue, orange)).scaled(-0.76, 0.76).loop(moves::breathe(0.09, 4, 0.3));
    clip.add(fill(tongue, yellow)).scaled(0.48).loop(moves::breathe(0.1, 5, 0.6));
    // A spark climbs 170 and is invisible at both ends, since the sine of pi * t is 0 there. Its
    // return to the bottom therefore does not show.
    const Move rise = [](double t) {
        return Pose{.x = 18 * std::sin(9 * t), .y = -170 * t, .alpha = std::sin(pi * t)};
    };
    // Each spark runs a third of a cycle apart from the next, so they do not all fade at once.
    for (int i = 0; i < 3; ++i)
        clip.add(fill(circle({}, 7), yellow)).at(i * 55 - 55, -220).loop(moves::recurring(rise, 1, i / 3.0)).deaf();
    // Flames that sway and swell are filled afresh on each new pose, so they flicker in eight poses, each held for a
    // quarter of a second, which are then kept as pictures and reused on every loop.
    return clip.onBeat(6);
}

Clip campfire()
{
    Clip clip;
    // Painted first, behind the pit and the flames.
    clip.add(glowAround({}, 330, yellow, 0.4)).at(0, -90).deaf();
    clip.add(firePit(7));
    clip.add(flames()).at(0, -14).scaled(0.9);
    return clip;
}

Art marshmallow(double roasted)
{
    const Color puff = white.mixed(Color::rgb(0xFFE2A8), roasted);
    const Paint side = linearGradient({0, -50}, tint(pink, 0.85).mixed(Color::rgb(0xF7C470), roasted), {0, 60},
                                      tint(pink, 0.65).mixed(shade(toast, 0.15), roasted));
    const Art art =
        fill(box({-54, -58, 108, 120}, 32), side) + fill(ellipse({0, -38}, 50, 22), puff) +
        fill(discs({{{-24, 14}, 8}, {{20, 30}, 10}, {{26, 2}, 5}}), brown.withAlpha(0.5 * roasted * roasted));
    // Swells by up to 12 percent about its middle.
    return art.scaled(1 + 0.12 * roasted);
}

Art marshmallowOnStick(double roasted)
{
    // The stick is in two pieces, one painted before the marshmallow and one after it, so it seems
    // to go in below and come out through the top.
    return stroke(svg("M0 0 V250"), wood, 15) + marshmallow(roasted) + stroke(svg("M0 -44 V-84"), wood, 11);
}

} // namespace studio::stories::camping
