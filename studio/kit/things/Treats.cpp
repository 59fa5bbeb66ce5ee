/*
 * Draws sweets, bakes and sausages from layered shapes, where a piece added later covers those
 * before it, so the order of the sums decides what stands in front. Small helpers supply the parts
 * that recur: cherries, specks, pleated cases and crimped edges. Patterns such as strips, stripes
 * and drizzle often run past the outline they lie on and are clipped to it. Each finished drawing
 * goes through likePicture, so coordinates matter only relative to one another.
 */
#include "studio/kit/things/Drawing.h"
#include "studio/kit/things/Foods.h"

namespace studio::things {
namespace {

using namespace palette;

constexpr Color chocolate = Color::rgb(0x6D4534);
constexpr Color crust = Color::rgb(0xE9A354);
// Also the drizzle on the truffle and the brownie, so a change here reaches more than fillings.
constexpr Color custard = Color::rgb(0xFFE9AE);

Art cherry(Point centre, double radius = 15)
{
    // The highlight's place and size follow the radius: at 15 it lies about 5 up and left and is
    // 3.75 in radius, well inside the cherry.
    return fill(circle(centre, radius), berryRed) +
           fill(circle(centre - Point{radius, radius} * 0.33, radius / 4), tint(berryRed, 0.6));
}

Art specks(std::initializer_list<Point> spots, double radius, Color color)
{
    Art art;
    for (Point spot : spots)
        art += fill(circle(spot, radius), color);
    return art;
}

/// A pleated case, with the middle of its top at the origin.
Art pleatedCase(double top, double bottom, double height, Color color)
{
    Path pleats;
    // Each pleat keeps the same share of the half width at top and bottom, so it slants with the
    // sides: for a case 170 by 116 the outermost runs from 59.5 in to 40.6.
    for (double across : {-0.7, -0.35, 0.0, 0.35, 0.7})
        pleats.append(polyline({{across * top / 2, 8}, {across * bottom / 2, height - 9}}));
    return fill(polygon({{-top / 2, 0}, {top / 2, 0}, {bottom / 2, height}, {-bottom / 2, height}}, 8), color) +
           stroke(pleats, shade(color, 0.18), 5);
}

Art crimpedEdge(double y)
{
    // Nine circles in steps of 22 run from -88 to 88, centred on 0. Each is 28 wide, so neighbours
    // overlap by 6 and leave no gaps.
    return repeated(fill(circle({-88, y}, 14), tint(crust, 0.25)), 9, {22, 0});
}

} // namespace

Art truffle()
{
    const Path ball = circle({0, -14}, 76);
    // The case comes last, to hide the bottom of the ball.
    return likePicture(plump(ball, chocolate) +
                       stroke(svg("M-76 -30 Q-30 -80 20 -92 M-66 6 Q-10 -60 56 -72 M-30 24 Q20 -30 76 -38"), custard, 7)
                           .clippedTo(ball) +
                       pleatedCase(170, 116, 56, yellow).at(0, 24));
}

Art tart()
{
    Art fruit = fill(ellipse({0, 0}, 92, 32), custard);
    const Art strawberry = picture("strawberry", 66);
    // The kiwi is flipped before it is moved; the other way round, the mirroring could act on its
    // offset too.
    fruit += picture("kiwi-fruit", 60).at(-52, -24) + picture("kiwi-fruit", 60).flipped().at(52, -24) +
             strawberry.scaled(1.3).at(0, -40);
    for (double x : {-66, -22, 22, 66})
        fruit += fill(circle({x, 0}, 14), Color::rgb(0x5560C8)) + fill(circle({x - 4, -5}, 4), tint(blue));
    return likePicture(fruit + pleatedCase(196, 156, 52, crust).at(0, 16) + crimpedEdge(18));
}

Art cherryPie()
{
    const Path dome = svg("M-92 10 C-84 -88 84 -88 92 10 z");
    // The strips reach from -110 to 110, while the dome stays within about 93 of the origin, so
    // they still span it after turning by 40 degrees either way.
    const Art strips = repeated(fill(box({-110, -140, 15, 260}), crust), 6, {41, 0});
    return likePicture(fill(dome, berryRed) +
                       (strips.rotated(40) + strips.tinted(white, 0.18).rotated(-40)).clippedTo(dome) +
                       pleatedCase(190, 150, 50, blue).at(0, 14) + crimpedEdge(10));
}

Art muffin()
{
    // Unlike the truffle's, this case comes first: its rim at 8 disappears behind the top, which
    // hangs down to 22 and lower.
    return likePicture(
        pleatedCase(140, 104, 84, teal).at(0, 8) +
        plump(svg("M-70 22 C-108 18 -100 -36 -68 -44 C-54 -98 54 -98 68 -44 C100 -36 108 18 70 22 Q0 34 -70 22 z"),
              crust, 9) +
        specks({{-58, -10}, {-30, -48}, {-14, -6}, {16, -56}, {26, -18}, {62, -8}}, 10, Color::rgb(0x51489E)));
}

Art iceLolly()
{
    const Path ice = subtract(svg("M-52 52 V-56 C-52 -124 52 -124 52 -56 V52 Q52 62 42 62 H-42 Q-52 62 -52 52 z"),
                              discs({{{48, -88}, 20}, {{28, -106}, 16}}));
    // Each colour is filled down to the bottom and the next laid over it, which leaves red above
    // about -46, orange down to about 10 and yellow below, with no seams.
    const Art stripes = fill(ice, red) + fill(svg("M-60 -46 q30 -16 60 0 t60 0 V70 H-60 z"), orange) +
                        fill(svg("M-60 10 q30 -16 60 0 t60 0 V70 H-60 z"), yellow);
    // The stick starts at 50 and the ice ends at 62, so their joint is hidden.
    return likePicture((stroke(polyline({{0, 50}, {0, 108}}), wood, 28) + stripes.clippedTo(ice) +
                        stroke(polyline({{-32, -62}, {-32, 10}}), white.withAlpha(0.5), 10))
                           .rotated(18));
}

Art iceCreamCone()
{
    const Path cone = polygon({{-56, 10}, {56, 10}, {0, 130}}, 12);
    const Art lines = repeated(fill(box({-120, -100, 4, 300}), shade(crust, 0.16)), 10, {24, 0});
    const auto scoop = [](Color color) {
        // The ruffle is united with the ball before shading, so that one crescent follows the
        // whole outline instead of one for each disc.
        return plump(unite(circle({}, 48), discs({{{-38, 28}, 17}, {{-13, 36}, 17}, {{13, 36}, 17}, {{38, 28}, 17}})),
                     color, 7);
    };
    return likePicture(fill(cone, crust) + (lines.rotated(35) + lines.rotated(-35)).clippedTo(cone) +
                       scoop(teal).scaled(0.85).at(-30, -16) + scoop(brown).scaled(0.85).at(30, -16) +
                       scoop(pink).scaled(0.9).at(0, -62) + cherry({0, -110}, 14));
}

Art cheesecake()
{
    const Path side = svg("M-100 -6 L100 -22 V62 L-100 78 z");
    // The side and its base strip both rise by 16 from left to right; keep their slopes equal, or
    // the base becomes a wedge.
    return likePicture(fill(side, custard) + fill(svg("M-100 54 L100 38 V62 L-100 78 z"), shade(crust, 0.2)) +
                       fill(svg("M-100 -6 L40 -72 Q88 -60 100 -22 V-6 Q84 -6 80 10 Q68 24 58 8 Q50 -4 20 2 Q6 4 2 22 "
                                "Q-10 36 -20 20 Q-26 4 -100 10 z"),
                            berryRed) +
                       stroke(polyline({{-56, -16}, {-8, -38}}), white.withAlpha(0.4), 6) +
                       fill(discs({{{26, -48}, 17}, {{62, -46}, 17}, {{44, -54}, 22}}), cream) + cherry({44, -80}));
}

Art brownie()
{
    // The first shape is the whole block, of which only the left face stays visible. The lid's
    // front corner at 14 reaches below the right face's top at 0, so no gap opens between them.
    return likePicture(
        fill(polygon({{-100, -28}, {0, -20}, {100, -28}, {100, 44}, {0, 84}, {-100, 44}}, 8), chocolate) +
        fill(polygon({{0, 0}, {100, -28}, {100, 44}, {0, 84}}, 6), shade(chocolate, 0.3)) +
        fill(polygon({{-104, -28}, {0, -70}, {104, -28}, {0, 14}}, 8), tint(chocolate, 0.18)) +
        stroke(svg("M-64 -28 L-8 -54 L-30 -14 L30 -44 L4 -2 L62 -28"), custard, 5) +
        specks({{-76, 14}, {-46, 42}, {-22, 30}, {26, 48}, {54, 20}, {80, 28}}, 6.5, crust));
}

Art jelly(Color color)
{
    const Art lobe = fill(box({-17, -58, 34, 116}, 17), tint(color, 0.16));
    // All shades derive from the given colour, so the lobes stand out in any flavour. The plate
    // comes last and covers the foot.
    return likePicture(fill(polygon({{-64, -62}, {64, -62}, {92, 62}, {-92, 62}}, 26), shade(color, 0.08)) +
                       withMirrorImage(lobe.rotated(-10).at(46, 0)) + lobe +
                       fill(ellipse({0, -54}, 56, 14), tint(color, 0.35)) +
                       stroke(polyline({{-44, -28}, {-52, 18}}), white.withAlpha(0.6), 8) +
                       fill(discs({{{-16, -64}, 14}, {{16, -64}, 14}, {{0, -72}, 17}}), cream) + cherry({0, -94}, 12) +
                       fill(box({-104, 56, 208, 16}, 8), tint(blue, 0.3)));
}

Art jellyBean()
{
    const auto bean = [](Color color) {
        return plump(blob({{-88, -4}, {-58, -46}, {0, -28}, {58, -46}, {88, -4}, {56, 42}, {0, 52}, {-56, 42}}), color,
                     9) +
               gleam({-46, -2}, 26, 180, 270);
    };
    return likePicture(bean(green).scaled(0.6).rotated(24).at(-40, -50) +
                       bean(yellow).scaled(0.6).rotated(-50).at(44, -46) +
                       bean(Color::rgb(0xF2508B)).rotated(-10).at(0, 16));
}

Art gingerbreadMan()
{
    const Color ginger = Color::rgb(0xC9803F);
    // Only the right half of the body, with its arm and leg; the torso begins at x = 0 so that it
    // meets its mirror image.
    const Art half = stroke(svg("M0 -14 L66 -2 M12 20 L36 82"), ginger, 42) + fill(box({0, -30, 36, 80}), ginger);
    const Art icing = stroke(svg("M62 -18 l-6 8 l5 8 l-7 8 l4 7 M16 78 l7 -8 l9 3 l6 -9 l10 2"), white, 4.5) +
                      fill(circle({14, -72}, 6), ink);
    // The head must come before the icing, which holds the eyes. Mouth and buttons lie on the axis
    // and are drawn once.
    return likePicture(withMirrorImage(half) + fill(circle({0, -64}, 42), ginger) + withMirrorImage(icing) +
                       stroke(arc({0, -62}, 19, 30, 150), white, 5) + fill(circle({0, -4}, 8), berryRed) +
                       fill(circle({0, 22}, 8), leafGreen));
}

Art sausages()
{
    const auto one = [](Color color) {
        const Path line = svg("M-72 0 Q0 36 72 0");
        return withMirrorImage(fill(polygon({{88, -8}, {106, -30}, {114, -6}}, 4), shade(color, 0.2))) +
               plump(thicken(line, 52), color, 8) +
               repeated(stroke(polyline({{-40, 2}, {-32, 22}}), shade(color, 0.4), 6), 4, {24, 0});
    };
    // The sausages are 52 thick but lie 44 apart, so each overlaps the one above by 8.
    return likePicture(
        (one(Color::rgb(0xC9553C)).at(0, -44) + one(Color::rgb(0xE06A45)) + one(Color::rgb(0xC9553C)).at(0, 44))
            .rotated(-18));
}

Art bun()
{
    const Path top = svg("M-98 26 C-104 -98 104 -98 98 26 Q0 56 -98 26 z");
    // The specks follow the cross, so that one falling on it still shows.
    return likePicture(fill(box({-98, -4, 196, 74}, 36), custard.mixed(crust, 0.4)) +
                       plump(top, Color::rgb(0xD98A3D), 9) +
                       stroke(svg("M-60 -56 Q30 -50 56 44 M60 -56 Q-30 -50 -56 44"), cream, 13).clippedTo(top) +
                       specks({{-68, -12}, {-14, 8}, {14, 22}, {70, -6}, {0, -57}}, 5.5, chocolate));
}

Art plumPudding()
{
    const Path dome = svg("M-84 66 C-122 -100 122 -100 84 66 z");
    // The cream hides the dome's top, so the specks keep to the lower part. The cherries come
    // after the leaves to cover where they meet.
    return likePicture(plump(dome, tint(chocolate, 0.1)) +
                       specks({{-62, 34}, {-26, 48}, {6, 28}, {36, 50}, {64, 30}}, 6.5, shade(chocolate, 0.5)) +
                       fill(svg("M-100 -14 q20 0 26 14 q14 20 26 0 q10 -20 22 4 q12 22 24 0 q10 -24 24 -6 q14 22 28 2 "
                                "q10 -16 50 -14 V-90 H-100 z"),
                            cream)
                           .clippedTo(dome) +
                       withMirrorImage(leaf(58, 36, darkGreen).rotated(68).at(0, -60)) + cherry({-11, -62}, 12) +
                       cherry({11, -62}, 12) + cherry({0, -78}, 12) + fill(box({-104, 62, 208, 16}, 8), berryRed));
}

} // namespace studio::things
