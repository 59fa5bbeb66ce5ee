/*
 * Composes further places, from jungle to outer space, out of small pieces of art and a Scene.
 * Each clip function starts with the air or water, adds ground from the far bands to the near
 * ones, then the large things, the scattered ones and the moving ones, and returns what finish
 * gives. Plants, sweets and other standing pieces have their foot at (0, 0); fish, starfish and
 * planets are centred there, and a vine hangs down from it. Colours picked for a variant are kept
 * in a local, and other shades are mixed from it so that they change together.
 */
#include "studio/kit/scenery/Scene.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Color sand = Color::rgb(0xFFE6AE);

// One leaf makes all five: two copies, turned by 31 and 62 degrees, are mirrored to the other
// side, and the upright one comes last to cover the place where they meet. The further a leaf is
// turned, the smaller and darker it is.
Art fern(Color color)
{
    const Art leaf =
        fill(svg("M0 0 C-70 -90 -54 -220 0 -290 C54 -220 70 -90 0 0z"), color) +
        stroke(svg("M0 -20 V-230 M-24 -150 L0 -116 L24 -150 M-18 -200 L0 -174 L18 -200"), tint(color, 0.3), 6);
    return withMirrorImage(leaf.tinted(ink, 0.14).scaled(0.75).rotated(62) +
                           leaf.tinted(ink, 0.07).scaled(0.9).rotated(31)) +
           leaf;
}

// Leaves come in pairs, one to each side, every 72 units. The division is cut to a whole number: a
// length of 300 gives 4 pairs, whose lowest leaf sits at 76 + 3 * 72 = 292, still on the stem.
Art vine(double length)
{
    const Color color = Color::rgb(0x3DB578);
    const Art leaf = fill(svg("M0 0 Q14 -26 46 -10 Q28 20 0 0z"), color);
    return stroke(polyline({{0, 0}, {0, length}}), color, 8) +
           repeated(leaf.at(0, 40) + leaf.flipped().at(0, 76), int(length / 72), {0, 72});
}

// The tilt is applied to the finished parasol and turns about the foot of the pole, so the foot
// stays where it is placed.
Art parasol(Color color)
{
    return (stroke(svg("M0 0 V-330"), white, 12) + fill(svg("M-190 -240 C-170 -390 170 -390 190 -240z"), color) +
            fill(svg("M-70 -240 Q-60 -330 0 -353 Q60 -330 70 -240z"), white))
        .rotated(-9);
}

Art starfish(Color color)
{
    return fill(star({}, 38, 17, 5, 7), color).rotated(14).scaled(1, 0.8) +
           fill(discs({{{0, 0}, 4}, {{-12, -5}, 3}, {{12, 0}, 3}, {{2, -13}, 3}}), tint(color, 0.6));
}

Art shell(Color color)
{
    return fill(svg("M-9 0 L-30 -22 C-30 -56 30 -56 30 -22 L9 0z"), color) +
           stroke(svg("M0 -8 V-38 M-6 -9 L-17 -32 M6 -9 L17 -32"), tint(color, 0.5), 4);
}

Art snowman()
{
    // The bluish body lies under slightly smaller white discs that are moved up and to the left.
    // What stays visible is the shading: the lower ball shows a rim of 10 on its right but only 2
    // on its left.
    const Path body = discs({{{0, -74}, 78}, {{0, -184}, 56}});
    return withMirrorImage(stroke(svg("M60 -108 L122 -146 M102 -134 L106 -160"), brown, 8)) +
           fill(body, tint(blue, 0.68)) + fill(discs({{{-4, -77}, 72}, {{-3, -186}, 51}}), white) +
           stroke(svg("M-42 -140 Q0 -122 42 -140 M28 -132 L36 -92"), red, 20) +
           fill(discs({{{-19, -196}, 6}, {{17, -196}, 6}, {{-4, -92}, 7}, {{-4, -60}, 7}}), ink) +
           stroke(svg("M-18 -168 Q-1 -154 16 -168"), ink, 4) +
           fill(polygon({{0, -190}, {-36, -180}, {0, -175}}, 3), orange) +
           fill(svg("M-44 -220 C-40 -282 40 -282 44 -220z"), purple) + stroke(svg("M-42 -222 H42"), tint(purple), 16) +
           fill(circle({0, -272}, 13), tint(purple));
}

// Faces left, with the eye at x -22 and the tail ending at 62.
Art fish(Color color)
{
    return fill(polygon({{20, 0}, {62, -28}, {62, 28}}, 6), shade(color, 0.1)) + fill(ellipse({}, 42, 28), color) +
           stroke(svg("M4 -22 Q14 0 4 22"), tint(color, 0.7), 8) + fill(circle({-22, -6}, 5), ink);
}

// Drawn at radius 100 and then scaled, so the bands keep their proportions at any size: at radius
// 46 a band 18 wide becomes about 8. The bands run past the globe to 110 on purpose, and the
// clipping ends them exactly at its edge.
Art planet(Color color, double radius)
{
    const Path globe = circle({}, 100);
    const Art bands =
        stroke(svg("M-110 -50 Q0 -20 110 -50 M-110 10 Q0 40 110 10 M-110 62 Q0 88 110 62"), tint(color, 0.3), 18);
    return (fill(globe, color) + bands.clippedTo(globe)).scaled(radius / 100);
}

Art lollipop(Color color)
{
    // Each point lies 45 degrees further round and 4.2 further out. The last is 21 * 4.2 = 88.2
    // from the centre, and half the stroke of 15 brings that to about 96, inside the disc's 108.
    std::vector<Point> swirl;
    for (int i = 0; i < 22; ++i)
        swirl.push_back(polar({0, -330}, i * 4.2, i * 45));
    return fill(box({-11, -260, 22, 260}, 10), white) + fill(circle({0, -330}, 108), color) +
           stroke(curve(swirl), tint(color, 0.75), 15);
}

Art candyCane()
{
    // Thickening turns the centre line into a closed outline, which can then be filled and also
    // used to clip the stripes. Seven stripes at steps of 52 are needed: the last starts at y
    // -322, near the top of the hook at about -338.
    const Path cane = thicken(svg("M0 -18 V-250 C0 -340 116 -340 116 -250"), 40);
    return fill(cane, white) + repeated(stroke(svg("M-40 -10 L160 -110"), red, 20), 7, {0, -52}).clippedTo(cane);
}

Art gumdrop(Color color)
{
    return fill(svg("M-36 0 Q-46 0 -44 -12 C-36 -90 36 -90 44 -12 Q46 0 36 0z"), color) +
           fill(discs({{{-14, -44}, 4}, {{12, -50}, 3}, {{20, -24}, 4}, {{-22, -18}, 3}}), tint(color, 0.7));
}

// Works in frame coordinates, not from a foot at the origin. With a frame 1080 high, top must stay
// below 970, or the box gets no height.
Art cloudBank(Color color, double top, double shift)
{
    Path bank = box({0, top + 110, frame.width, frame.height - top - 110});
    // Heights repeat after three circles and radii after four, so the pattern only recurs after
    // twelve, yet it is the same on every call. Even the smallest radius, 108, is more than half
    // the spacing of 185, so neighbours always overlap.
    for (int i = 0; i < 16; ++i)
        bank.append(circle({i * 185 - shift, top + 120 + (i * 7 % 3) * 18}, 108.0 + (i * 5 % 4) * 12));
    return fill(bank, color);
}

} // namespace

Clip jungle(int variant)
{
    Scene scene(variant);
    const Color leaves = Color::rgb(0x3FC380);
    scene.wash(scene.pick({Color::rgb(0x8FE3C0), Color::rgb(0xC3EA8F), Color::rgb(0x8FDDE3)}), Color::rgb(0xF0FBD2));
    scene.grassland([&] { scene.strew({palm().tinted(Color::rgb(0xD3F3CB), 0.68)}, {0, 790, frame.width, 50}, 8); });
    scene.stand(palm(), 440, 870, 1.4);
    scene.stand(palm().flipped(), 2140, 870, 1.3);
    for (auto [x, length] : {std::pair{140, 440}, {760, 300}, {1700, 230}, {2400, 440}})
        scene.put(vine(length), x, 0);
    // The bank is turned upside down to form a canopy, after the vines so that it hides where they
    // start. A circle centred at 1070 flips to 10 and is lifted to -20; with the largest radius of
    // 144, the foliage reaches down to y 124.
    scene.put(cloudBank(leaves, 950, 60).scaled(1, -1).at(0, 1080), 0, -30);
    for (auto [x, scale] : {std::pair{130, 1.2}, {600, 0.8}, {1980, 0.75}, {2420, 1.2}})
        scene.stand(fern(leaves), x, 910, scale);
    scene.strew({picture("hibiscus", 64), fern(leaves).scaled(0.25)}, foreground, 9);
    scene.roam(picture("butterfly", 70), 1830, 520);
    return scene.finish();
}

Clip beach(int variant)
{
    Scene scene(variant);
    scene.daylight();
    // Placed before the sea, whose upper edge at 600 then covers the island's foot at 604. The
    // mound's curve rises only to 65, half of its control point's 130, so the palm at -56 is
    // rooted just under the top.
    scene.putFarAway(fill(svg("M-220 0 Q0 -130 220 0z"), green) + palm().scaled(0.25).at(0, -56), 930, 604);
    scene.paint(fill(box({0, 600, frame.width, 480}),
                     linearGradient({0, 600}, Color::rgb(0x63C8F2), {0, horizon}, Color::rgb(0x9BEBEA))));
    scene.strew({stroke(svg("M-48 0 q16 14 32 0 q16 14 32 0 q16 14 32 0"), Color::rgb(0xDDF7FF), 6)},
                {0, 630, frame.width, 90}, 12);
    // Both calls share the same height, swell and variant, so the two outlines run parallel. The
    // sand lies 18 lower and leaves a strip of white foam along the water; changing only one call
    // would break that strip.
    scene.paint(hills(white, 762, 20, variant) + hills(shade(sand, 0.04), 762, 20, variant).at(0, 18));
    scene.land(sand, 860, 22);
    scene.stand(palm(), 440, 890, 1.3);
    scene.stand(palm().flipped(), 170, 860, 1);
    scene.stand(parasol(scene.pick({red, purple, teal})), 2060, 900);
    scene.stand(rock(), 2400, 910);
    scene.strew({starfish(orange), shell(pink), fill(discs({{{}, 5}, {{20, 8}, 4}}), wood), shell(purple)}, foreground,
                10);
    scene.animate(picture("sailboat", 120).standing().tinted(white, 0.2), 1720, 640, moves::wobble(4, 2));
    return scene.finish();
}

Clip sea(int variant)
{
    Scene scene(variant);
    const Color deep = Color::rgb(scene.pick<std::uint32_t>({0x58B7EE, 0x45C6D2, 0x74A8F2}));
    scene.wash(tint(deep.mixed(teal, 0.3), 0.55), deep);
    // Each shaft of light is 150 wide at the surface and 300 at its lower end, leaning left. It
    // fades to nothing at 760, so that its lower edge does not show.
    for (double x : {520, 1000, 1560, 2140})
        scene.paint(fill(polygon({{x, 0}, {x + 150, 0}, {x + 30, 760}, {x - 270, 760}}),
                         linearGradient({0, 0}, white.withAlpha(0.2), {0, 760}, white.withAlpha(0))));
    scene.land(shade(deep, 0.07), 690, 70);
    for (double x : {300, 860, 1700, 2300})
        scene.paint(seaweed(deep).tinted(ink, 0.08).scaled(0.8).at(x, horizon));
    scene.land(tint(sand.mixed(deep, 0.35), 0.25), 772, 26);
    scene.land(tint(sand, 0.1), 880, 26);
    scene.strew({widgets::bubble(26), widgets::bubble(15)}, {0, 60, frame.width, 520}, 12);
    scene.put(seaweed(green), 140, 900, 1.5);
    scene.put(seaweed(teal), 440, 890, 1.35);
    scene.stand(coral(pink), 630, 900, 1.1);
    scene.stand(rock(tint(purple, 0.35)), 2200, 910, 1.5);
    scene.put(seaweed(green), 2050, 890, 1.25);
    scene.stand(coral(orange), 1910, 910, 0.85);
    scene.stand(coral(purple), 2440, 920, 1.3);
    scene.strew({starfish(red), shell(pink), rock().scaled(0.35), shell(purple)}, foreground, 10);
    // Tinting towards the water colour first and then slightly towards ink keeps these fish dim
    // next to the orange one that roams.
    for (Point spot : {Point{420, 330}, {510, 280}, {530, 380}, {2200, 470}, {2290, 420}})
        scene.putFarAway(fish(blue).tinted(deep, 0.6).tinted(ink, 0.14), spot.x, spot.y, 0.65);
    scene.roam(fish(orange), 1880, 300);
    // As t goes from 0 to 1 the bubble rises by 420 and sways four times. Its alpha is 0 at both
    // ends, which hides the jump back to the start, and it is fully visible from about t 0.08 to
    // 0.92, where 4 * sin(pi * t) is at least 1.
    scene.animate(widgets::bubble(22), 680, 640, [](double t) {
        return Pose{.x = 12 * std::sin(8 * pi * t), .y = -420 * t, .alpha = std::min(1.0, 4 * std::sin(pi * t))};
    });
    return scene.finish();
}

Clip desert(int variant)
{
    Scene scene(variant);
    const Color dune = Color::rgb(0xFFD28A);
    scene.wash(scene.pick({Color::rgb(0xFFB59E), Color::rgb(0x92D5F7), Color::rgb(0xD5B8F8)}), Color::rgb(0xFFF3D6));
    scene.paint(sun().scaled(1.15).at(1780, 210));
    // The second polygon shares the tip and the right corner with the first, and so shades only
    // the right-hand face.
    const Art pyramid = fill(polygon({{-260, 0}, {0, -270}, {260, 0}}), orange) +
                        fill(polygon({{70, 0}, {0, -270}, {260, 0}}), shade(orange, 0.15));
    // Both pyramids stand at 740, lower than the dune of about 680 that is drawn next, so the sand
    // hides their straight base.
    scene.putFarAway(pyramid, 860, 740, 1.05);
    scene.putFarAway(pyramid, 1160, 740, 0.65);
    scene.land(tint(dune, 0.45), 680, 50);
    scene.putFarAway(cactus(), 1700, 790, 0.5);
    scene.land(tint(dune, 0.22), 764, 36);
    scene.land(dune, 880, 30);
    for (auto [x, scale] : {std::pair{130, 0.9}, {520, 1.3}, {2050, 1.1}, {2440, 1.4}})
        scene.stand(cactus(), x, 890, scale);
    scene.stand(rock(wood), 1900, 905, 0.8);
    scene.strew({rock(wood).scaled(0.35), stroke(svg("M-50 0 Q0 -16 50 0"), shade(dune, 0.08), 7), grass(wood)},
                foreground, 12);
    scene.animate(cloud().scaled(0.7), 820, 170, moves::drift(26));
    return scene.finish();
}

Clip snow(int variant)
{
    Scene scene(variant);
    const Color air = scene.pick({Color::rgb(0x93C9F7), Color::rgb(0xB5B1F5), Color::rgb(0x8FD8E8)});
    scene.wash(air, tint(air, 0.68));
    // The first scale must be written 1.0: the first pair sets the type of them all, and with an
    // int the following 0.85 would be cut to 0.
    for (auto [x, scale] : {std::pair{260, 1.0}, {880, 0.85}, {1720, 1.05}, {2340, 0.8}})
        scene.put(mountain(shade(tint(air, 0.2), 0.04)), x, 740, scale);
    scene.land(tint(air, 0.72), 690, 44);
    scene.land(tint(air, 0.85), 768, 30);
    scene.land(tint(air, 0.96), 880, 28);
    // The foot follows from the scale, so larger pines stand nearer: 0.8 gives y 852, and 1.3
    // gives 897.
    for (auto [x, scale] : {std::pair{140, 1.3}, {660, 0.8}, {450, 1.2}, {2160, 1.15}, {2440, 1.35}})
        scene.stand(pine(Color::rgb(0x4DB6A0), true), x, 780 + 90 * scale, scale);
    scene.stand(snowman(), 1930, 890);
    scene.strew({fill(circle({}, 9), white), fill(circle({}, 6), white)}, {0, 20, frame.width, 680}, 54);
    scene.strew({stroke(svg("M-50 0 Q0 -20 50 0"), tint(air, 0.7), 7)}, foreground, 8);
    // The single arm starts at the origin, which serves as the centre both for the six copies and
    // for the spin.
    const Art flake = rosette(stroke(svg("M0 0 V-30 M-9 -26 L0 -17 L9 -26"), white, 5), 6);
    scene.animate(flake, 800, 180, moves::spin(0.5));
    scene.animate(flake.scaled(0.75), 1800, 140, moves::spin(-0.5));
    return scene.finish();
}

Clip space(int variant)
{
    Scene scene(variant);
    const Color glow = Color::rgb(scene.pick<std::uint32_t>({0x6553B8, 0x3A67B0, 0x8B4FAE}));
    const Color dust = tint(glow, 0.55);
    scene.wash(Color::rgb(0x282A66), glow);
    scene.stars(760);
    // The ring is drawn in two goes around the planet: first the whole ellipse, whose far half the
    // planet then covers, and last the near half again on top. The curve's control points at 48
    // make it dip by 36, the ellipse's own half height, so the two strokes coincide.
    const Art ringed = stroke(ellipse({}, 170, 36), tint(yellow), 16) + planet(orange, 100) +
                       stroke(svg("M-170 0 C-170 48 170 48 170 0"), tint(yellow), 16);
    scene.put(ringed.rotated(-18), 600, 290);
    scene.put(planet(teal, 70).rotated(20), 1930, 200);
    scene.put(planet(pink, 46), 2200, 500);
    scene.put(planet(blue, 56), 150, 560);
    scene.land(dust.mixed(glow, 0.4), 762, 36);
    scene.land(dust, 860, 24);
    scene.strew({fill(ellipse({}, 84, 24), tint(dust, 0.3)) + fill(ellipse({0, 2}, 66, 15), shade(dust, 0.16)),
                 rock(shade(dust, 0.1)).scaled(0.4)},
                {0, 930, frame.width, 120}, 11);
    scene.roam(picture("rocket", 100), 1860, 500);
    return scene.finish();
}

Clip candyLand(int variant)
{
    Scene scene(variant);
    const Color icing = scene.pick({pink, purple, teal});
    scene.wash(tint(scene.pick({Color::rgb(0xD9A8F5), pink, blue}), 0.4), Color::rgb(0xFFF1F0));
    scene.paint(rainbow().faded(0.4).scaled(1.25).at(1280, 740));
    for (auto [x, y] : {std::pair{180, 190}, {1820, 150}, {2330, 250}})
        scene.paint(cloud(tint(pink, 0.88)).scaled(0.8).at(x, y));
    scene.land(tint(icing, 0.72), 660, 70);
    // The colour comes from the position, not from a pick, so it is the same in each variant: x
    // 300 asks for number 15 and x 820 for number 41.
    for (double x : {300, 820, 1740, 2300})
        scene.putFarAway(lollipop(nth(int(x / 20))), x, horizon, 0.5);
    scene.land(Color::rgb(0xFFF0D4), 762, 36);
    scene.land(tint(icing, 0.5), 880, 26);
    scene.stand(lollipop(red), 480, 890, 1.15);
    scene.stand(candyCane(), 110, 900, 1.2);
    scene.stand(gumdrop(green), 650, 900, 1.3);
    scene.stand(candyCane().flipped(), 2030, 890, 1.15);
    scene.stand(gumdrop(orange), 2130, 905, 1.1);
    scene.stand(lollipop(blue), 2400, 900, 1.25);
    std::vector<Art> sprinkles;
    // The number of sprinkles made so far sets the angle, read before the new one is added: 0, 37,
    // 74, 111 and 148 degrees.
    for (Color color : {white, yellow, blue, red, green})
        sprinkles.push_back(stroke(svg("M-11 0 H11"), color, 10).rotated(37.0 * double(sprinkles.size())));
    scene.strew(sprinkles, {0, 930, frame.width, 130}, 40);
    scene.animate(cloud(tint(pink, 0.88)), 820, 160, moves::drift(26));
    return scene.finish();
}

} // namespace studio::scenery
