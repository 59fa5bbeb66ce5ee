/*
 * Composes the town places on a `Scene`, and draws the larger pieces that they need. Each place
 * starts with daylight, lays distant things and ground, adds the near things and returns
 * `finish()`. Later paint covers earlier paint, so the order of calls decides what stands in
 * front. The pieces have their origin at the middle of the foot, which lets a place give the spot
 * where they touch the ground.
 */
#include "studio/kit/scenery/Scene.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Color paving = Color::rgb(0xEDE6EF);

Art band(double top, double bottom, Color color)
{
    return fill(box({0, top, frame.width, bottom - top}), color);
}

void skyline(Scene& scene)
{
    for (int i = 0; i < 14; ++i) {
        // Cycles through 190, 246, 302 and 358. The three rows of windows end 188 below the roof,
        // so they just fit the lowest tower; a fourth row would not.
        const double height = 190 + (i * 5 % 4) * 56;
        const Art tower = fill(box({-84, -height, 168, height}, 16), Color::rgb(0xB4BDEB)) +
                          repeated(withMirrorImage(fill(box({14, 30 - height, 34, 34}, 7), white)), 3, {0, 62});
        // Towers 168 wide at steps of 196 leave gaps of 28, and the last, at 2548, reaches past
        // the right edge.
        scene.putFarAway(tower, i * 196, horizon);
    }
}

Art ferrisWheel()
{
    Art wheel = rosette(stroke(svg("M0 0 V-240"), white, 8), 8) + stroke(circle({}, 240), white, 14) +
                stroke(circle({}, 140), white, 8) + stroke(svg("M-130 360 L0 0 L130 360"), purple, 22) +
                fill(circle({}, 32), yellow);
    // The cars are moved to the rim without being turned, so they all hang upright, one at the end
    // of each of the eight spokes.
    for (int car = 0; car < 8; ++car)
        wheel += (fill(svg("M-40 14 C-36 -22 36 -22 40 14z M-42 40 H42 C42 92 -42 92 -42 40z"), nth(car)) +
                  stroke(svg("M-30 14 V40 M30 14 V40"), nth(car), 5))
                     .at(polar({}, 240, car * 45));
    // Drawn around the hub until here. The legs end 360 below it, so this lift brings their ends
    // to 6 above the ground.
    return wheel.at(0, -366);
}

Art bigTop(Color color)
{
    // Five stripes of 49 at steps of 97.75 begin at -220 and end at exactly 220, so both corners
    // of the wall are coloured.
    Art art = fill(box({-220, -200, 440, 200}), cream) +
              repeated(fill(box({-220, -200, 49, 200}), color), 5, {97.75, 0}) +
              fill(svg("M-76 0 Q-30 -60 0 -170 Q30 -60 76 0z"), shade(color, 0.55)) +
              stroke(svg("M0 -380 V-450"), brown, 7) + fill(polygon({{3, -454}, {66, -434}, {3, -414}}, 3), yellow);
    // Seven gores of 72 span -252 to 252, an overhang of 32 on either side of the wall. Neighbours
    // share the same seam curve, since one's `right` is the next one's `left`, and so they meet
    // without a gap. An odd number gives both outer gores the tent's colour.
    for (int gore = 0; gore < 7; ++gore) {
        const double left = gore * 72 - 252;
        const double right = left + 72;
        Path cloth;
        cloth.moveTo({0, -390}).quadTo({left * 0.4, -270}, {left, -206});
        cloth.cubicTo({left, -160}, {right, -160}, {right, -206}).quadTo({right * 0.4, -270}, {0, -390}).close();
        art += fill(cloth, gore % 2 == 0 ? shade(color, 0.06) : white);
    }
    return art;
}

Art slide()
{
    return stroke(svg("M-150 -6 L-110 -230 M-90 -6 L-60 -230 M-142 -56 H-98 M-132 -112 H-90 M-122 -168 H-82"), blue,
                  12) +
           stroke(svg("M-112 -226 H-56 C30 -226 40 -20 170 -16"), red, 28);
}

} // namespace

Clip town(int variant)
{
    Scene scene(variant);
    scene.daylight();
    skyline(scene);
    // The green strip goes over the paving, and the buildings come later, with their feet at 806
    // inside the strip.
    scene.paint(band(horizon - 10, frame.height, paving) + band(horizon - 10, horizon + 14, tint(green, 0.3)));
    int color = variant;
    // Naming the type of the first pair settles it for the whole list. `color` runs on through the
    // houses below, three steps at a time, so the variant shifts all eight colours together.
    for (auto [x, floors] : {std::pair{110, 3}, {380, 4}, {650, 3}, {1910, 3}, {2180, 4}, {2450, 3}})
        scene.put(building(tint(nth(color += 3), 0.25), floors), x, horizon + 6);
    for (double x : {1040, 1520})
        scene.putFarAway(house(cream, nth(color += 3)), x, horizon, 0.8);
    scene.putFarAway(tree(), 1280, horizon, 0.55);
    scene.stand(lampPost(), 810, 850, 0.9);
    scene.stand(lampPost(), 1750, 850, 0.9);
    scene.strew({fill(box({-50, 0, 100, 20}, 10).append(box({0, 28, 80, 20}, 10)), shade(paving, 0.06))},
                {0, 870, frame.width, 150}, 14);
    return scene.finish();
}

Clip road(int variant)
{
    Scene scene(variant);
    scene.daylight();
    scene.grassland([&] {
        for (double x : {900, 1130, 1640})
            scene.putFarAway(tree(), x, 770, 0.45);
    });
    // Both picks use the same index, so the roofs come in fixed couples: red with teal, blue with
    // pink, purple with orange.
    scene.put(house(cream, scene.pick({red, blue, purple})), 620, 792, 0.85);
    scene.put(house(tint(yellow, 0.55), scene.pick({teal, pink, orange})), 2250, 792, 0.85);
    for (double x : {80, 340, 1950, 2500})
        scene.put(tree(Color::rgb(0x56C977)), x, 792, 0.8);
    // Must follow the houses and trees: their feet are at 792 and the paving starts at 786, so it
    // covers their lowest edge. The ten dashes fill 2560 exactly, with 60 free before the first
    // and after the last, so the mirrored road looks the same.
    scene.paint(band(786, 1046, paving) + band(810, 1030, Color::rgb(0x9895B3)) +
                repeated(fill(box({60, 913, 136, 14}, 7), cream), 10, {256, 0}));
    return scene.finish();
}

Clip park(int variant)
{
    Scene scene(variant);
    const Color leaves = Color::rgb(0x56C977);
    scene.daylight(Light::Summer);
    skyline(scene);
    scene.grassland();
    // The path lies over the grass but under the trees and the bench. At the bottom it runs from
    // 900 to 1620, which the two beds of tulips, ending at 860 and starting at 1760, leave clear.
    scene.paint(fill(svg("M1200 800 C1020 850 1500 880 900 1080 H1620 C1840 900 1240 850 1300 800 Q1250 790 1200 800z"),
                     Color::rgb(0xF8EBC8)));
    scene.stand(tree(leaves), 120, 860, 1.15);
    scene.stand(tree(leaves), 420, 840, 1.3);
    scene.stand(bench(), 660, 880, 0.9);
    scene.stand(slide(), 1980, 870);
    scene.stand(lampPost(), 2230, 870);
    scene.stand(tree(leaves), 2450, 870, 1.2);
    scene.strew({tulip(red).scaled(0.8), tulip(yellow).scaled(0.8)}, {0, 985, 860, 75}, 6);
    scene.strew({tulip(pink).scaled(0.8), flower(white).scaled(0.8)}, {1760, 985, 800, 75}, 6);
    scene.roam(picture("kite", 120), 1960, 440);
    return scene.finish();
}

Clip fairground(int variant)
{
    Scene scene(variant);
    scene.daylight(Light::Evening);
    scene.grassland([&] {
        scene.putFarAway(bigTop(blue), 1090, 790, 0.5);
        scene.putFarAway(bigTop(orange), 1510, 790, 0.42);
    });
    // `put` gives no shadow. `stand` would size one from the bounds of the whole wheel with its
    // cars, not from its legs.
    scene.put(ferrisWheel(), 520, 860);
    scene.stand(bigTop(scene.pick({red, purple, pink})), 2020, 860);
    scene.stand(tree(), 2460, 870);
    scene.stand(bush(), 100, 880);
    scene.strew({flower(white).scaled(0.7), flower(pink).scaled(0.7)}, foreground, 10);
    scene.roam(picture("balloon", 100), 1560, 330);
    return scene.finish();
}

} // namespace studio::scenery
