/*
 * Draws a house in interchangeable parts, the tools for building it, and the backdrops around it.
 * The wall, roof, door and window painters share coordinates, with x = 0 in the middle and the
 * ground at y = 0, so their results stack unmoved. houseClip runs them through looks 1 to 5, one
 * look per frame, while houseArt picks single looks for a still. Both stack shadow, walls, roof,
 * door and windows in that order, since later layers cover earlier ones. The backdrops are built
 * apart, in a Scene whose middle is x = 1280.
 */
#include "studio/stories/house/Site.h"

#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"

namespace studio::stories::house {

using namespace palette;
using namespace scenery;

namespace {

// The house's own units: the walls reach from the ground up to y = -380, and the roof from there to -690.
constexpr Rect walls{-300, -380, 600, 380};
// Has to equal the top of the walls, or the roofs drawn from it come away from them. Roof look 3
// has its height written out in its path, so it does not follow a change here.
constexpr double eaves = -380;
constexpr Point windowSpots[] = {{-180, -250}, {180, -250}};
// Centred, and ending on the ground: -78 + 156 = 78 and -215 + 215 = 0. The arched path in
// doorLook repeats these extents as plain numbers, so a change has to be made in both.
constexpr Rect doorway{-78, -215, 156, 215};
constexpr Color soil = Color::rgb(0xB9825A);

// Look N is at index N - 1. houseArt uses one number for roof and walls, so entry N here has to
// suit entry N of wallColours.
const std::array<Color, looks> roofColours{red, blue, Color::rgb(0xF0B84A), green, purple};
const std::array<Color, looks> wallColours{cream, Color::rgb(0xFFF1B8), tint(pink, 0.6), tint(blue, 0.65),
                                           tint(teal, 0.7)};

// Weighs the channels into a brightness from 0 to 1 and squeezes that into greys from 165 to 250.
// Pure red has a brightness of 0.3, which gives 190, with 200 for the blue.
Color uncoloured(Color color)
{
    const double light = (0.3 * color.red + 0.59 * color.green + 0.11 * color.blue) / 255;
    // Pale, but with the parts still telling apart, as on a page waiting for its colours.
    const double grey = 165 + 85 * light;
    // White would reach 250 + 10 = 260 in blue, which does not fit in eight bits, hence the cap.
    return Color{std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(std::min(255.0, grey + 10)), color.alpha};
}

// The look has to be from 1 to 5, as it indexes the colours unchecked. Look 1 takes the default
// branch and leaves the pattern empty, so its walls stay plain.
Art wallLook(int look)
{
    const Color colour = wallColours[std::size_t(look - 1)];
    Art art = fill(box(walls, 14), colour) + fill(box({walls.x, -34, walls.width, 34}, 8), shade(colour, 0.14));
    Path pattern;
    switch (look) {
    case 2:
        for (int row = 0; row < 9; ++row)
            pattern.append(box({walls.x, -360 + row * 40.0, walls.width, 8}, 4));
        break;
    case 3:
        // Odd rows shift by 37, half the 74 between columns. Their last dot is centred on 295 with
        // a radius of 9, so it reaches past the wall's edge at 300.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 8; ++column)
                pattern.append(circle({walls.x + 40 + column * 74.0 + row % 2 * 37, -340 + row * 56.0}, 9));
        break;
    case 4:
        // Bricks of 72 by 28 on a grid of 80 by 34 leave joints of 8 and 6. Odd courses start 40
        // further on, so that the upright joints do not line up.
        for (int row = 0; row < 10; ++row)
            for (double x = walls.x + row % 2 * 40; x < walls.right(); x += 80)
                pattern.append(box({x + 4, -372 + row * 34.0, 72, 28}, 6));
        break;
    case 5:
        for (int stripe = 0; stripe < 9; ++stripe)
            pattern.append(box({walls.x + 20 + stripe * 66.0, walls.y, 26, walls.height}));
        break;
    default:
        break;
    }
    // Cutting the pattern with the wall's own rounded box is what lets the loops above run over
    // the edges.
    return art + fill(intersect(pattern, box(walls, 14)), shade(colour, 0.06));
}

// Juts out 50 beyond the walls on either side and comes 10 below their top, so that no gap shows
// between them.
Path gable()
{
    return polygon({{-350, eaves + 10}, {0, -690}, {350, eaves + 10}}, 26);
}

// Has to be painted before the roof, which hides its foot: the gable's slope is at about y = -485
// above x = 224, and the shaft goes on down to -460.
Art chimney(Color colour)
{
    return fill(box({150, -640, 74, 180}, 8), Color::rgb(0xC9785F)) + fill(box({140, -656, 94, 30}, 8), shade(colour));
}

} // namespace

Role worker(cast::Member member, Point feet, double scale)
{
    return {member, feet, {.hat = cast::hardHat()}, scale};
}

Art roofLook(int look)
{
    const Color colour = roofColours[std::size_t(look - 1)];
    const Path shape = look == 3 ? svg("M-360 -366 Q-330 -560 0 -670 Q330 -560 360 -366z")
                       : look == 5
                           ? polygon({{-330, eaves + 10}, {-210, -600}, {0, -700}, {210, -600}, {330, eaves + 10}}, 22)
                           : gable();
    Art art = look == 3 ? Art() : chimney(colour);
    // The darker copy, 14 lower, shows only as a rim under the roof, so it has to come first.
    art += fill(shape, shade(colour, 0.18)).at(0, 14) + fill(shape, colour);
    Path lines;
    switch (look) {
    case 1:
        // Row 0 would lie on the very tip at -690, so the rows start at 1 and run from -638 to
        // -430.
        for (int row = 1; row < 6; ++row)
            lines.append(box({-360, -690 + row * 52.0, 720, 10}, 5));
        break;
    case 2:
        for (int row = 0; row < 5; ++row)
            for (int i = 0; i < 14; ++i)
                lines.append(circle({-340 + i * 52.0 + row % 2 * 26, -410 - row * 52.0}, 22));
        break;
    case 3:
        // The feet are 36 apart but the tops only 32, so the strokes lean inwards: the first goes
        // from -340 to -300, the last from 344 to 308.
        for (int i = 0; i < 20; ++i)
            lines.append(thicken(polyline({{-340 + i * 36.0, -370}, {-300 + i * 32.0, -520}}), 7));
        break;
    case 4:
        // A round window instead of a pattern, which is why look 4 gets the colour of glass below,
        // and then its bars.
        lines.append(circle({0, -520}, 58));
        break;
    default:
        break;
    }
    art += fill(intersect(lines, shape), look == 4 ? tint(blue, 0.55) : tint(colour, 0.3));
    if (look == 4)
        art += fill(box({-4, -574, 8, 108}), white) + fill(box({-54, -524, 108, 8}), white);
    // The pole and flag stand above the roof, so they are added after the cut to its shape, which
    // would remove them.
    if (look == 5)
        art += stroke(polyline({{0, -700}, {0, -820}}), ink, 8) +
               fill(polygon({{0, -820}, {90, -796}, {0, -772}}, 6), yellow);
    return art;
}

// Builds up from the step through the frame to the door and its decoration. The frame is the
// door's own shape grown by 12, so it fits the arch and the box alike. Looks run from 1 to 5,
// unchecked.
Art doorLook(int look)
{
    const Color colour = std::array{brown, red, blue, green, yellow}[std::size_t(look - 1)];
    const Path shape =
        look == 1 || look == 4 ? svg("M-78 0 V-140 Q-78 -215 0 -215 Q78 -215 78 -140 V0z") : box(doorway, 12);
    Art art =
        fill(box({-106, -12, 212, 24}, 8), Color::rgb(0xC5C3D6)) + fill(grow(shape, 12), white) + fill(shape, colour);
    switch (look) {
    case 2:
        art += fill(circle({0, -150}, 30), white) + fill(circle({0, -150}, 22), tint(blue, 0.5));
        break;
    case 3:
        art += fill(box({-60, -196, 52, 80}, 8), shade(colour, 0.12)) +
               fill(box({8, -196, 52, 80}, 8), shade(colour, 0.12)) +
               fill(box({-60, -96, 52, 80}, 8), shade(colour, 0.12)) +
               fill(box({8, -96, 52, 80}, 8), shade(colour, 0.12));
        break;
    case 4:
        art += fill(heart({0, -150}, 64), pink);
        break;
    case 5:
        art += fill(star({0, -140}, 38, 18, 5, 4), white);
        break;
    default:
        // Look 1: the grooves begin at -200 to stay inside the arch, whose curve is at about -207
        // where the outer ones end, at x = 43.
        for (double x : {-40, 0, 40})
            art += fill(box({x - 3, -200, 6, 190}), shade(colour, 0.15));
    }
    // The knob goes on last, so that no decoration covers it.
    return art + fill(circle({50, -100}, 11), yellow);
}

// Draws one window around its own origin and then sets a copy on each of the window spots, so both
// windows have the same look.
Art windowsLook(int look)
{
    const Color glass = tint(blue, 0.55);
    Art one;
    switch (look) {
    case 2:
        one = fill(circle({}, 74), white) + fill(circle({}, 60), glass) + fill(box({-60, -4, 120, 8}), white) +
              fill(box({-4, -60, 8, 120}), white);
        break;
    case 3:
        // The flowers follow the box, as they overlap its rim: it begins at y = 62, and they are
        // centred at 52 and 58 with a radius of 17.
        one = fill(svg("M-68 68 V-10 Q-68 -80 0 -80 Q68 -80 68 -10 V68z"), white) +
              fill(svg("M-56 58 V-10 Q-56 -66 0 -66 Q56 -66 56 -10 V58z"), glass) +
              fill(box({-86, 62, 172, 32}, 8), brown) + fill(circle({-44, 58}, 17), red) +
              fill(circle({0, 52}, 17), yellow) + fill(circle({44, 58}, 17), pink);
        break;
    case 4:
        one = fill(box({-126, -70, 54, 140}, 8), green) + fill(box({72, -70, 54, 140}, 8), green) +
              fill(box({-70, -70, 140, 140}, 10), white) + fill(box({-58, -58, 116, 116}, 6), glass);
        break;
    case 5:
        one = fill(box({-70, -70, 140, 140}, 10), white) + fill(box({-58, -58, 116, 116}, 6), tint(yellow, 0.5)) +
              fill(svg("M-58 -58 H-4 Q-22 0 -58 44z M58 -58 H4 Q22 0 58 44z"), pink) + fill(heart({0, 10}, 40), red);
        break;
    default:
        one = fill(box({-70, -70, 140, 140}, 10), white) + fill(box({-58, -58, 116, 116}, 6), glass) +
              fill(box({-58, -4, 116, 8}), white) + fill(box({-4, -58, 8, 116}), white);
    }
    Art pair;
    for (const Point spot : windowSpots)
        pair += one.at(spot);
    return pair;
}

// The bounds are pinned from 700 above the ground to 40 below it, so the clip measures the same
// whichever looks are showing.
Clip houseClip(const HouseNames& names, bool coloured, Origin origin)
{
    // The parts are drawn standing on y = 0. For a middle origin they all move down by 700 / 2 =
    // 350, which puts the ground at 350.
    const Point offset{0, origin == Origin::Middle ? houseHeight / 2 : 0};
    // Calls the painter for each look in turn, so that look N lands on frame N.
    const auto looksOf = [coloured](Art (*draw)(int)) {
        std::vector<Piece> frames;
        for (int look = 1; look <= looks; ++look)
            frames.push_back(coloured ? draw(look) : draw(look).recoloured(uncoloured));
        return Clip::ofFrames(frames);
    };
    Clip clip;
    clip.add(widgets::groundShadow(660)).at(offset);
    // Unnamed walls stay at look 1 whichever roof is showing. Named walls are a part of their own,
    // and nothing here ties them to the roof: both have to be turned to the same frame.
    if (names.wall.empty())
        clip.add(coloured ? wallLook(1) : wallLook(1).recoloured(uncoloured)).at(offset);
    else
        clip.add(names.wall, looksOf(wallLook)).at(offset);
    clip.add(names.roof, looksOf(roofLook)).at(offset);
    clip.add(names.door, looksOf(doorLook)).at(offset);
    clip.add(names.windows, looksOf(windowsLook)).at(offset);
    // The flag on the tallest roof is no part of the house's measure.
    return clip.pinBounds({-houseWidth / 2, offset.y - houseHeight, houseWidth, houseHeight + 40});
}

Art houseArt(int roof, int door, int windows)
{
    return widgets::groundShadow(660) + wallLook(roof) + roofLook(roof) + doorLook(door) + windowsLook(windows);
}

// The origin lies within the blade, whose tip is at y = 60; spot() places its thrusts by that.
Art spade()
{
    return fill(box({-9, -300, 18, 230}, 8), wood) + fill(box({-40, -320, 80, 26}, 12), shade(wood, 0.2)) +
           fill(svg("M-46 -80 H46 V-10 Q46 40 0 60 Q-46 40 -46 -10z"), Color::rgb(0xA9B4C2)) +
           fill(svg("M-30 -70 H-10 V30 Q-30 20 -30 -10z"), white.withAlpha(0.5));
}

Art saw()
{
    // The teeth point down, the handle is on the right.
    Path blade = polygon({{-260, -40}, {110, -60}, {110, 30}, {-260, 10}}, 8);
    Path teeth;
    // Twelve teeth, the last from 80 to 110, where the blade ends. Their roots lie inside the
    // blade, so that uniting the two gives one outline.
    for (double x = -250; x < 100; x += 30)
        teeth.append(polygon({{x, 8}, {x + 30, 10}, {x + 15, 34}}));
    return fill(unite(blade, teeth), Color::rgb(0xBFC8D4)) + fill(box({-250, -30, 340, 10}, 5), white.withAlpha(0.5)) +
           fill(svg("M100 -80 H200 Q236 -80 236 -40 V20 Q236 60 200 60 H100z"), red) +
           fill(box({132, -44, 66, 62}, 24), tint(red, 0.9).mixed(white, 0.7));
}

Art logArt(double length)
{
    const Color bark = Color::rgb(0xA0683F);
    const double half = length / 2;
    Art art = fill(box({-half, -70, length, 140}, 40), bark);
    // The marks step through three heights. At x = -200 the division gives -2, and abs makes it 2,
    // so y = 8; without abs the mark would land at -88, above the bark's top at -70. A length of
    // 120 or less gets no marks.
    for (double x = -half + 60; x < half - 60; x += 90)
        art += fill(box({x, -40 + std::abs(int(x) / 90 % 3) * 24.0, 60, 10}, 5), shade(bark, 0.2));
    art += fill(ellipse({half - 10, 0}, 46, 70), Color::rgb(0xF2C98E));
    for (double r : {50, 30, 12})
        art += stroke(ellipse({half - 10, 0}, r * 0.6, r), Color::rgb(0xC9945F), 5);
    return art;
}

Art plankPile()
{
    Art art;
    // Each row is 12 further in on both sides, so the widths go 440, 416, 392, 368 and the pile
    // stays centred.
    for (int row = 0; row < 4; ++row)
        art += fill(box({-220 + row * 12.0, -40.0 - row * 40, 440 - row * 24.0, 36}, 10),
                    row % 2 ? wood : shade(wood, 0.1));
    return widgets::groundShadow(480) + art;
}

Art paintPot(Color color)
{
    // The qualifier matters: the bare name would find this function itself.
    return widgets::paintPot(color);
}

Clip buildingSite(bool dug)
{
    Scene scene(0);
    scene.daylight(Light::Spring);
    scene.grassland([&] {
        scene.putFarAway(scenery::house(tint(pink, 0.5), blue), 300, 720, 0.5);
        scene.putFarAway(picture("building-construction", 640), 1000, 720, 0.6);
        scene.putFarAway(scenery::house(cream, green), 2250, 730, 0.45);
    });
    // The fence runs the whole width, centred; the houses beyond show their roofs over it.
    scene.paint(fence(2560, white).at(1280, 730));
    scene.paint(fill(ellipse({1280, 900}, 640, 120), soil) + fill(ellipse({1280, 890}, 600, 100), tint(soil, 0.15)));
    // Four holes, 280 apart and centred on 1280, painted after the soil they lie on.
    if (dug)
        for (double x : {860, 1140, 1420, 1700})
            scene.paint(fill(ellipse({x, 900}, 90, 30), shade(soil, 0.4)));
    // Either side of the ground, clear of the builders: the toolbox, and the bricks that wait for the digging and
    // give way to the sawn planks once it is done.
    scene.stand(picture("toolbox", 150), 2110, 960);
    if (dug)
        scene.put(plankPile(), 450, 950, 0.5);
    else
        scene.stand(picture("brick", 160), 450, 950);
    // The flowers grow on the grass, not on the bare ground.
    const double groundEdge = 1280 - 540;
    // groundEdge is 740 and serves as the width of both strips: 0 to 740 here, and 1820 to 2560
    // below.
    scene.strew({flower(yellow), grass(), tulip(pink)}, {0, foreground.y, groundEdge, foreground.height}, 6);
    scene.strew({tulip(pink), flower(yellow), grass()},
                {2560 - groundEdge, foreground.y, groundEdge, foreground.height}, 6);
    return scene.finish();
}

Clip frontGarden(int variant)
{
    Scene scene(variant);
    // Variant 0 is by day, and every other value is in the evening.
    scene.daylight(variant ? Light::Evening : Light::Summer);
    scene.grassland([&] {
        scene.put(tree(), 180, 760, 0.8);
        scene.put(tree(emerald), 2380, 760, 0.8);
    });
    scene.paint(fence(2560, white).at(1280, 720));
    // The path is symmetrical about x = 1280, the middle of the scene.
    scene.paint(fill(svg("M1160 1080 L1220 860 H1340 L1400 1080z"), Color::rgb(0xE9D8B8)));
    scene.strew({flower(pink), grass(), flower(yellow)}, foreground, 12);
    scene.roam(picture("butterfly", 70), 520, 420);
    return scene.finish();
}

Clip backGarden(bool evening)
{
    // The variant is fixed, whatever the light, because the places below are chosen for the
    // mirrored scene: what is written at the left comes out at the right.
    Scene scene(1);
    scene.daylight(evening ? Light::Evening : Light::Morning);
    scene.grassland([&] { scene.put(pine(), 2300, 760, 0.7); });
    scene.paint(fence(2560, cream).at(1280, 700));
    scene.stand(picture("hut", 300), 300, 820);
    // This variant comes out mirrored: the pond lies at the far left, away from where the monsters stand.
    scene.paint(fill(ellipse({2240, 960}, 240, 56), tint(blue, 0.4)) +
                fill(ellipse({2240, 950}, 212, 43), tint(blue, 0.6)));
    // Strung from beyond both edges of the widest screen, so that neither end hangs in the air.
    scene.paint(bunting(2700, 2).at(-70, 110));
    scene.strew({flower(yellow), grass(), mushroom()}, foreground, 12);
    scene.roam(picture("honeybee", 60), 1600, 400);
    return scene.finish();
}

} // namespace studio::stories::house
