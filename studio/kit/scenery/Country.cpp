/*
 * Composes outdoor places as clips. Each public function makes a Scene from its variant, sets the
 * sky, lays the ground with what is far away, adds nearer things, scatters small ones and ends
 * with finish, which gives the clip. Later art covers earlier art, so the order of calls is the
 * order of depth. Things given to stand keep to x 700 or less, or 1880 or more, which leaves the
 * middle of the ground open. Art for the ground is drawn upwards from y 0, so its position is
 * where it touches the ground.
 */
#include "studio/kit/scenery/Scene.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Color leafy = Color::rgb(0x56C977);

std::vector<Art> wildFlowers()
{
    return {flower(white).scaled(0.8), tulip(pink).scaled(0.8), flower(yellow).scaled(0.7), tulip(red).scaled(0.75)};
}

void distantTrees(Scene& scene, const Art& kind)
{
    // Only the first pair spells out its type, and the others take it over: x is an int and scale
    // a double.
    for (auto [x, scale] : {std::pair{90, 0.55}, {800, 0.42}, {920, 0.33}, {1690, 0.4}, {2290, 0.5}})
        scene.putFarAway(kind, x, horizon - 10, scale);
}

void nightGround(Scene& scene)
{
    scene.land(Color::rgb(0x6479BE), 660, 70);
    distantTrees(scene, pine(Color::rgb(0x2F5F96)));
    scene.land(Color::rgb(0x4C93AC), 764, 34);
    scene.land(Color::rgb(0x48ABA2), 880, 26);
    scene.strew({grass(Color::rgb(0x2C8A88))}, foreground, 14);
}

// One sloping log and its mirror image cross at x 0. The stones come last, so that they cover the
// logs' lower ends.
Art logs()
{
    return withMirrorImage(stroke(svg("M-56 -12 L52 -34"), brown, 24)) +
           fill(discs({{{-80, -6}, 17}, {{-40, 4}, 17}, {{0, 8}, 17}, {{40, 4}, 17}, {{80, -6}, 17}}),
                Color::rgb(0xC5C3D6));
}

// Shared by the day and the night campsite, so a change here shows in both. The night one also
// paints a glow around (1880, 850), which has to move along with the fire.
void pitchCamp(Scene& scene)
{
    scene.stand(pine(), 200, 880, 1.25);
    scene.stand(pine(), 420, 830, 1);
    scene.stand(tent(scene.pick({orange, red, purple})), 680, 870, 1.1);
    scene.stand(pine(), 2100, 850, 1.2);
    scene.stand(pine(), 2400, 890, 1.35);
    scene.stand(logs(), 1880, 920);
    // The outline starts at its foot on (0, 0), so the yellow copy shrinks towards the foot and
    // stays inside the orange one: a tip at -142 comes down to about -80.
    const Path flame = svg("M0 0 C-70 0 -56 -70 -30 -92 Q-26 -74 -16 -70 Q-20 -116 12 -142 C14 -100 52 -84 50 -44 "
                           "Q48 0 0 0z");
    scene.animate(fill(flame, orange) + fill(flame, yellow).scaled(0.56), 1880, 896, moves::breathe(0.07, 9));
}

// The triangle cuts the notch from the centre outwards. Its two outer corners lie beyond the
// ellipse of 60 by 19, so the cut goes right through the edge.
Art lilyPad()
{
    return fill(subtract(ellipse({}, 60, 19), polygon({{0, 0}, {70, 4}, {44, 26}})), leafy);
}

// The brown heads are short, thick strokes over the upper ends of two of the three stems, so they
// must follow if those stems are reshaped.
Art reeds()
{
    return stroke(svg("M0 -4 V-200 M-18 -4 Q-20 -90 -46 -150 M18 -4 Q22 -70 52 -116"), shade(leafy, 0.1), 8) +
           stroke(svg("M0 -150 V-196 M-35 -120 L-47 -152"), brown, 22);
}

} // namespace

Clip meadow(int variant)
{
    Scene scene(variant);
    scene.daylight();
    // The distant trees are passed as a function, so grassland itself decides at which point of
    // its own drawing they are added.
    scene.grassland([&] { distantTrees(scene, tree(leafy)); });
    // Leafy is listed twice and so fills two of the three places in the choice.
    scene.stand(tree(scene.pick({leafy, leafy, tint(pink, 0.2)})), 470, 850, 1.1);
    scene.stand(bush(leafy), 660, 858, 0.75);
    scene.stand(bush(leafy), 2010, 850, 0.9);
    scene.stand(tree(leafy), 2400, 880, 1.2);
    scene.strew(wildFlowers(), foreground, 12);
    scene.roam(picture("butterfly", 70), 1910, 620);
    return scene.finish();
}

Clip garden(int variant)
{
    Scene scene(variant);
    scene.daylight(Light::Summer);
    scene.grassland([&] {
        scene.putFarAway(house(cream, scene.pick({red, purple, blue})), 1900, 770, 1.1);
        scene.putFarAway(tree(leafy), 2230, 790, 1);
    });
    // The extra 40 pushes both ends of the fence just outside the frame when it is centred at
    // 1280.
    scene.put(fence(frame.width + 40, white), 1280, 822);
    for (double x : {130, 700, 1980, 2440})
        scene.stand(bush(leafy) +
                        fill(discs({{{-60, -54}, 11}, {{14, -88}, 11}, {{70, -62}, 11}, {{0, -36}, 11}}), pink),
                    x, 856);
    scene.stand(fruitTree(white, tint(pink, 0.15)), 400, 870, 1.25);
    scene.stand(flower(yellow), 2170, 900, 2.6);
    scene.strew(wildFlowers(), foreground, 20);
    scene.roam(picture("honeybee", 70), 720, 560);
    return scene.finish();
}

Clip farm(int variant)
{
    Scene scene(variant);
    scene.daylight();
    scene.grassland([&] { distantTrees(scene, tree(leafy)); });
    scene.put(fence(620), 2240, 838, 0.9);
    scene.put(fence(420), 170, 842, 0.9);
    scene.put(fill(svg("M-62 0 V-340 H62 V0z"), Color::rgb(0xDDE3F0)) +
                  fill(svg("M-70 -336 C-70 -430 70 -430 70 -336z"), blue) +
                  stroke(svg("M-58 -260 H58 M-58 -180 H58 M-58 -100 H58"), Color::rgb(0xC5CCE0), 7),
              380, 836);
    scene.stand(barn(), 620, 840);
    scene.put(fill(polygon({{-64, 0}, {-36, -280}, {0, -316}, {36, -280}, {64, 0}}, 10), cream) +
                  fill(svg("M-20 0 V-50 C-20 -76 20 -76 20 -50 V0z"), wood),
              1900, 810);
    // The sail points up from the origin because rosette turns its copies about that point, and
    // the spin needs the hub there too. The hub at y 550 is 260 above the mill's foot at 810 and a
    // little below its tip at 494.
    const Art sail = stroke(svg("M0 0 V-136"), brown, 8) + fill(box({4, -138, 40, 100}, 6), white);
    scene.animate((rosette(sail, 4) + fill(circle({}, 14), red)).tinted(white, 0.15), 1900, 550, moves::spin(0.5));
    const Art hay =
        fill(box({-70, -84, 140, 84}, 20), Color::rgb(0xF8D66D)) + stroke(svg("M-30 -81 V-3 M30 -81 V-3"), orange, 6);
    scene.stand(hay, 2090, 900);
    scene.strew({flower(white).scaled(0.7), flower(yellow).scaled(0.7)}, foreground, 9);
    return scene.finish();
}

Clip orchard(int variant)
{
    Scene scene(variant);
    // Picked once and kept, so that the near and the distant trees bear the same fruit.
    const Color fruit = scene.pick({red, orange, purple, yellow});
    scene.daylight(Light::Morning);
    scene.grassland([&] {
        // On a frame 2560 wide this plants nine trees, the last at x 2440.
        for (double x = 120; x < frame.width; x += 290)
            scene.putFarAway(fruitTree(fruit, leafy), x, horizon - 10, 0.5);
    });
    for (auto [x, scale] : {std::pair{110, 1.2}, {540, 1.4}, {2030, 1.35}, {2460, 1.2}})
        scene.stand(fruitTree(fruit, leafy), x, 880, scale);
    scene.stand(picture("basket", 120).standing(), 700, 910);
    scene.strew({flower(white).scaled(0.7)}, foreground, 10);
    scene.roam(picture("butterfly", 60), 1740, 470);
    return scene.finish();
}

Clip forest(int variant)
{
    Scene scene(variant);
    const Color leaves = scene.pick({leafy, Color::rgb(0x4CC9A0), Color::rgb(0xFFB057)});
    scene.wash(scene.pick({Color::rgb(0xA6E9D5), Color::rgb(0xA9DEF9), Color::rgb(0xFFDDB0)}), Color::rgb(0xF1FBDD));
    scene.grassland([&] {
        // Mixing in 0.62 of a pale green makes these trees look distant beside the same kinds in
        // full colour further down.
        scene.strew({pine().tinted(Color::rgb(0xDDF5DD), 0.62), tree(leaves).tinted(Color::rgb(0xE6F7DD), 0.62)},
                    {0, 790, frame.width, 30}, 13);
    });
    scene.stand(pine(), 690, 840, 1);
    scene.stand(pine(), 1900, 836, 0.9);
    for (auto [x, scale] : {std::pair{60, 1.7}, {420, 1.9}, {2160, 1.85}, {2520, 1.6}})
        scene.stand(tree(leaves), x, 890, scale);
    scene.stand(bush(leafy), 560, 910, 0.8);
    scene.stand(rock(), 2010, 915, 0.9);
    scene.strew({mushroom(), grass(), mushroom(orange).scaled(0.7), flower(white).scaled(0.7)}, foreground, 11);
    scene.roam(picture("butterfly", 64), 880, 330);
    return scene.finish();
}

Clip pond(int variant)
{
    Scene scene(variant);
    scene.daylight(Light::Summer);
    scene.grassland([&] { distantTrees(scene, tree(leafy)); });
    scene.stand(tree(leafy), 300, 860, 1.2);
    scene.stand(bush(leafy), 2250, 860);
    const Art water = fill(blob({{-800, 10}, {-520, -92}, {0, -112}, {560, -90}, {800, 10}, {480, 106}, {-420, 110}}),
                           Color::rgb(0x86D3FA));
    // The bank is the water's own shape, paler, slightly larger and laid underneath. With a half
    // width of 800, the factor 1.03 leaves a rim of about 24 at either side; 1.12 leaves about 13
    // above and below.
    scene.paint((water.tinted(cream, 0.8).scaled(1.03, 1.12) + water).at(1280, 930));
    scene.strew({stroke(svg("M-40 0 H40 M10 16 H64"), Color::rgb(0xC9EDFF), 7)}, {760, 860, 1040, 130}, 6);
    scene.put(lilyPad() + rosette(fill(ellipse({0, -16}, 9, 16), pink), 8).scaled(1, 0.7).at(-8, -10) +
                  fill(ellipse({-8, -11}, 9, 7), yellow),
              720, 950);
    scene.put(lilyPad(), 1730, 990);
    // The outer reeds, at 520 and 2050, get y 930 and the inner ones, at 600 and 1960, get 886,
    // which follows the curve of the bank.
    for (double x : {520, 600, 1960, 2050})
        scene.put(reeds(), x, x < 560 || x > 2000 ? 930 : 886);
    scene.stand(rock(), 2160, 1010);
    // The flowers keep to the strip left of x 480, where the water begins (1280 - 800); strewn
    // over the whole foreground they could land on the pond.
    scene.strew(wildFlowers(), {0, 990, 480, 60}, 3);
    scene.animate(lilyPad(), 1830, 920, moves::drift(14));
    return scene.finish();
}

Clip campsite(int variant)
{
    Scene scene(variant);
    scene.daylight();
    scene.putFarAway(mountain(tint(purple, 0.1)), 1560, 760, 0.9);
    scene.putFarAway(mountain(blue), 1080, 760, 0.75);
    scene.grassland([&] { distantTrees(scene, pine()); });
    pitchCamp(scene);
    scene.strew({flower(white).scaled(0.7), mushroom().scaled(0.7), rock().scaled(0.4)}, foreground, 9);
    return scene.finish();
}

Clip campsiteAtNight(int variant)
{
    Scene scene(variant);
    scene.starlight();
    nightGround(scene);
    // Painted before the camp, so that the light lies behind the logs and the flame.
    scene.paint(glowAround({1880, 850}, 260, yellow, 0.4));
    pitchCamp(scene);
    return scene.finish();
}

Clip night(int variant)
{
    Scene scene(variant);
    const Color dusky = Color::rgb(0x2BB39A);
    scene.starlight();
    nightGround(scene);
    scene.stand(tree(dusky), 430, 860, 1.25);
    scene.stand(bush(dusky), 650, 868, 0.8);
    scene.stand(house(Color::rgb(0xE6DEFA), pink), 1990, 840);
    // The lit windows are separate art laid over the house, so they must use the same position as
    // the house above. The mirror image supplies the left one.
    scene.paint(withMirrorImage(fill(box({62, -129, 48, 54}, 7), yellow)).at(1990, 840));
    scene.stand(pine(dusky), 2380, 880, 1.2);
    scene.roam(fill(circle({}, 18), yellow.withAlpha(0.25)) + fill(circle({}, 7), yellow), 760, 680);
    return scene.finish();
}

} // namespace studio::scenery
