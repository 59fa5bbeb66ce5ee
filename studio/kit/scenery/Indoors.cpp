/*
 * Composes the indoor places as clips. A clip function starts a Scene from its variant, picks its
 * colours, lays the wall and floor, adds furniture at frame coordinates and returns
 * scene.finish(), which has to come last. The background goes from back to front: wall colour and
 * paper, then tiles or panelling, then the floor, then the skirting with its shadow on the floor.
 * The helpers above the clips either return Art for the caller to place or, if they take the
 * Scene, add to it directly. Positions are absolute, so things resting on furniture must be moved
 * along with it.
 */
#include "studio/kit/scenery/Furniture.h"
#include "studio/kit/scenery/Patterns.h"
#include "studio/kit/scenery/Scene.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Rect floorArea{0, horizon, frame.width, frame.height - horizon};

void paperWall(Scene& scene, Color color, Pattern pattern)
{
    // The wash goes first because the translucent white pattern needs a colour beneath it.
    scene.wash(tint(color, 0.66), tint(color, 0.78));
    scene.paint(fill(wallpaper(pattern), white.withAlpha(0.28)));
}

Art skirting()
{
    // The faint strip below the horizon is the board's shadow on the floor, so this must be drawn
    // after the floor or the floor would hide it.
    return fill(box({0, horizon - 34, frame.width, 34}), cream) +
           fill(box({0, horizon, frame.width, 10}), ink.withAlpha(0.07));
}

Art floorboards(Color color = tint(wood, 0.3))
{
    Path seams;
    for (int row = 0; row < 4; ++row) {
        const double y = horizon + row * 70;
        seams.append(box({0, y, frame.width, 4}));
        // The remainder shifts the joints from row to row, so that board ends don't line up: rows
        // 0 to 3 start at x = 90, 280, 470 and 180.
        for (double x = 90 + row * 190 % 480; x < frame.width; x += 480)
            seams.append(box({x, y, 4, 70}));
    }
    return fill(box(floorArea), color) + fill(seams, shade(color, 0.06));
}

Art floorTiles(Color color)
{
    const auto corner = [](int column, int row) {
        // Gives the floor its perspective: columns spread from the centre and widen with each row,
        // from 160 at the horizon to 160 + 4 * 22 = 248 at the bottom. Eight columns to a side
        // reach 8 * 160 = 1280 at the horizon, half of a frame 2560 wide. A tile's lower corners
        // are the upper corners of the next row, so the slanted lines join up.
        return Point{frame.centre().x + column * (160 + row * 22), horizon + row * floorArea.height / 4};
    };
    Path dark;
    for (int row = 0; row < 4; ++row)
        for (int column = row % 2 - 8; column < 8; column += 2)
            dark.append(polygon(
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)}));
    return fill(box(floorArea), tint(color, 0.82)) + fill(dark, tint(color, 0.66));
}

Art wallTiles(Color color, double top)
{
    Path grout;
    for (double y = top; y < horizon; y += 80)
        grout.append(box({0, y, frame.width, 5}));
    for (double x = 0; x < frame.width; x += 80)
        grout.append(box({x, top, 5, horizon - top}));
    // The ground is opaque and hides the wallpaper from `top` down, so the tiles must be painted
    // after the paper. The darker rail covers their upper edge.
    return fill(box({0, top, frame.width, horizon - top}), tint(color, 0.84)) + fill(grout, tint(color, 0.95)) +
           fill(box({0, top - 12, frame.width, 18}), tint(color, 0.5));
}

/// A shelf with things standing side by side on it.
Art stocked(const std::vector<Art>& things, double width = 380)
{
    Art art = shelf(width);
    // Leaves 15 free at either end and gives each thing an equal slot, with x at the middle of the
    // first. Three things on a width of 340 get slots of 103.3 and stand at about -103, 0 and 103.
    // Slots ignore the things' own widths, so wide ones can overlap.
    const double gap = (width - 30) / double(things.size());
    double x = 15 + (gap - width) / 2;
    for (const Art& thing : things) {
        art += thing.standing().at(x, 1);
        x += gap;
    }
    return art;
}

void hangClock(Scene& scene, double x, double y)
{
    // The rod starts at y = 70, inside the clock's radius of 76, so no gap shows between them. The
    // pendulum is added apart from the clock because it alone moves.
    scene.animate(stroke(svg("M0 70 V126"), wood, 7) + fill(circle({0, 136}, 18), yellow), x, y, moves::wobble(9, 4));
    scene.put(fill(circle({}, 76), red) + fill(circle({}, 62), white) + rosette(fill(circle({0, -50}, 4), steel), 12) +
                  stroke(svg("M0 -38 V0 L26 14"), ink, 7),
              x, y);
}

void hangStar(Scene& scene, double x, double length)
{
    // Placed at y = 0, the string starts at the top of the frame and `length` is the height at
    // which the star hangs. The last argument of wobble depends on x, so stars hung side by side
    // are given different values.
    scene.animate(stroke(polyline({{0, 0}, {0, length}}), white, 4) +
                      fill(star({0, length}, 44, 24, 5, 5), tint(yellow, 0.2)),
                  x, 0, moves::wobble(4, 2, x / 100));
}

Art balloons(int firstColor)
{
    Art bunch;
    // The strings share their lower end, which the gift drawn after them covers. Colours advance
    // by three before each use: a firstColor of 1 gives nth(4), nth(7) and nth(10).
    for (Point top : {Point{-80, -420}, {84, -440}, {0, -540}})
        bunch += stroke(Path().moveTo({0, -20}).quadTo({0, -200}, top + Point{0, 170}), white, 4) +
                 widgets::balloon(nth(firstColor += 3)).scaled(0.8).at(top);
    return (bunch + picture("wrapped-gift", 130).standing()).tinted(white, 0.28);
}

Art fireplace(Color bricks)
{
    Path joints;
    // Odd rows shift by half a brick, 45 of 90. Joints are 60 high in rows of 64, and the gaps
    // between rows stand in for level seams.
    for (int row = 0; row < 6; ++row)
        for (double x = -230 + (row % 2) * 45; x < 230; x += 90)
            joints.append(box({x, -380 + row * 64.0, 4, 60}));
    const Path opening = svg("M-130 0 V-150 Q-130 -230 0 -230 Q130 -230 130 -150 V0z");
    const Art fire = fill(svg("M-70 -10 Q-90 -90 -40 -140 Q-30 -90 -10 -100 Q-20 -170 30 -200 Q30 -130 60 -120 "
                              "Q90 -90 70 -10z"),
                          orange) +
                     fill(svg("M-40 -10 Q-50 -60 -20 -90 Q-10 -60 10 -70 Q10 -110 40 -130 Q50 -80 50 -10z"), yellow);
    const Art logs = fill(box({-90, -34, 180, 30}, 15), brown) + fill(box({-70, -24, 150, 26}, 13), shade(brown, 0.15));
    // The opening follows the joints to blot out those behind it, the flames stand in front of the
    // logs, and the mantelpiece covers the top of the bricks.
    return fill(box({-240, -390, 480, 390}, 12), bricks) + fill(joints, shade(bricks, 0.1)) +
           fill(opening, shade(ink, 0.1)) + logs + fire + fill(box({-280, -420, 560, 44}, 14), cream) +
           fill(box({-280, -384, 560, 8}), ink.withAlpha(0.08));
}

Art stocking(Color color)
{
    return fill(svg("M-26 0 V70 Q-26 100 10 104 H40 Q58 100 56 82 Q52 68 22 64 V0z"), color) +
           fill(box({-34, -6, 64, 30}, 12), white) + fill(circle({30, 92}, 8), tint(color, 0.4));
}

} // namespace

Clip winterRoom(int variant)
{
    Scene scene(variant);
    const Color wall = scene.pick({blue, purple, teal});
    paperWall(scene, wall, Pattern::Stars);
    scene.paint(floorboards() + skirting());
    scene.put(rug(tint(red, 0.45), 1200), 1280, 960);
    for (double x : {420.0, 2140.0}) {
        Art outside = window(true);
        // These flakes are not clipped, so keep them inside the glass, which spans -178 to 178 by
        // -140 to 130.
        for (Point flake : {Point{-120, -90}, {40, -120}, {130, -20}, {-60, 20}, {90, 80}, {-140, 90}})
            outside += fill(circle(flake, 9), white);
        scene.put(outside + stroke(svg("M-190 150 Q0 120 190 150"), white, 26), x, 340);
    }
    scene.put(bunting(700, variant), 930, 40);
    scene.put(fireplace(scene.pick({Color::rgb(0xD9735B), Color::rgb(0xC9826B)})), 1280, 800);
    // The mantelpiece spans y = 380 to 424 here, since the fireplace stands at 800, so stockings
    // at 412 hang from its front edge. Their x runs 1140, 1280, 1420, centred on the fireplace.
    for (int sock = 0; sock < 3; ++sock)
        scene.put(stocking(std::array{red, green, blue}[std::size_t(sock)]), 1140 + sock * 140.0, 412);
    scene.stand(picture("wrapped-gift", 140), 1040, 880);
    scene.stand(picture("teddy-bear", 150), 1560, 870);
    const Art flake = rosette(stroke(svg("M0 0 V-26 M-8 -22 L0 -14 L8 -22"), white, 5), 6);
    scene.animate(flake, 350, 300, moves::spin(0.4));
    scene.animate(flake.scaled(0.8), 2200, 380, moves::spin(-0.4));
    return scene.finish();
}

Clip kitchen(int variant)
{
    Scene scene(variant);
    const Color units = scene.pick({teal, blue, pink, orange});
    paperWall(scene, scene.pick({orange, yellow, teal, blue}), Pattern::Stripes);
    scene.paint(wallTiles(units, 560) + floorTiles(units) + skirting());
    scene.put(window(), 700, 290);
    scene.put(cupboard(tint(units, 0.25), 3), 190, 830);
    scene.put(cooker(), 570, 830);
    // Things on the cupboards stand at y = 580, which is 250 above the cupboards' foot at 830;
    // change both together.
    scene.put(pottedPlant(), 330, 580, 0.7);
    scene.put(stocked({jar(red), jar(yellow), jar(green)}, 340), 1780, 290);
    scene.put(fridge(tint(units, 0.4)), 2110, 830);
    scene.put(cupboard(tint(units, 0.25), 2), 2420, 830);
    scene.put(picture("teapot", 130).standing(), 2380, 580);
    hangClock(scene, 2340, 130);
    return scene.finish();
}

Clip bakery(int variant)
{
    Scene scene(variant);
    const Color icing = scene.pick({pink, teal, purple, orange});
    const auto bakes = [](const char* left, const char* middle, const char* right) {
        // A width of 420 gives three slots of 130, enough for pictures of size 100.
        return stocked({picture(left, 100), picture(middle, 100), picture(right, 100)}, 420);
    };
    paperWall(scene, scene.pick({orange, yellow, pink}), Pattern::Dots);
    scene.paint(wallTiles(icing, 640) + floorTiles(icing) + skirting());
    scene.put(awning(tint(icing, 0.1)), 0, 0);
    scene.put(bakes("bread", "croissant", "pretzel"), 600, 320);
    scene.put(bakes("cupcake", "doughnut", "cookie"), 1960, 320);
    scene.put(cupboard(tint(icing, 0.3), 4), 400, 830);
    scene.put(cupboard(tint(icing, 0.3), 4), 2160, 830);
    scene.put(picture("birthday-cake", 160).standing(), 590, 580);
    scene.put(jar(brown).at(-50, 0) + jar(pink).at(50, 0), 250, 580);
    scene.put(picture("shortcake", 120).standing(), 1980, 580);
    scene.put(jar(yellow).at(-50, 0) + jar(red).at(50, 0), 2280, 580);
    hangStar(scene, 930, 220);
    return scene.finish();
}

Clip room(int variant)
{
    Scene scene(variant);
    const Color cloth = scene.pick({teal, pink, orange, purple, blue});
    paperWall(scene, scene.pick({orange, blue, green, yellow, pink}),
              scene.pick({Pattern::Stripes, Pattern::Dots, Pattern::Waves}));
    scene.paint(floorboards() + skirting());
    scene.put(rug(tint(cloth, 0.35), 1100), 1280, 950);
    scene.put(curtainedWindow(tint(cloth, 0.15)), 720, 330);
    scene.stand(pottedPlant(), 480, 850, 1.2);
    // Cupboard and books are joined before being placed, so they move as one; -252 lifts the books
    // from the cupboard's foot to its top.
    scene.put(cupboard(tint(cloth, 0.3), 2) + books().at(0, -252), 180, 830);
    scene.stand(sofa(tint(cloth, 0.1)), 2110, 850);
    scene.put(framed(picture("rainbow")), 2080, 380);
    scene.put(framed(picture("sunflower"), white), 2320, 320, 0.85);
    hangClock(scene, 1800, 210);
    return scene.finish();
}

Clip bedroom(int variant)
{
    Scene scene(variant);
    const Color cloth = scene.pick({blue, pink, teal});
    paperWall(scene, scene.pick({purple, blue, pink}), Pattern::Stars);
    scene.paint(floorboards() + skirting());
    scene.put(rug(tint(cloth, 0.35), 900), 1320, 960);
    scene.put(curtainedWindow(tint(cloth, 0.1), true), 1900, 320);
    scene.stand(bed(cloth), 600, 870, 1.2);
    scene.put(stocked({books(), picture("teddy-bear", 120)}), 600, 370);
    // The stem reaches up to -70 and the shade, drawn later, down to -64, so the two overlap
    // without a gap.
    const Art lamp = fill(box({-8, -70, 16, 70}).append(box({-36, -14, 72, 14}, 7)), white) +
                     fill(polygon({{-38, -150}, {38, -150}, {66, -64}, {-66, -64}}, 10), yellow);
    scene.put(cupboard(tint(cloth, 0.3), 2) + lamp.at(-50, -252), 2290, 836);
    scene.put(framed(picture("rocket"), white), 170, 380);
    hangStar(scene, 980, 170);
    hangStar(scene, 1090, 100);
    return scene.finish();
}

Clip bathroom(int variant)
{
    Scene scene(variant);
    const Color tiles = scene.pick({blue, teal, purple});
    paperWall(scene, scene.pick({teal, blue, pink}), Pattern::Bubbles);
    scene.paint(wallTiles(tiles, 480) + floorTiles(tiles) + skirting());
    scene.stand(bathtub(), 600, 880, 1.15);
    scene.stand(washbasin(), 1940, 840);
    // The towel starts above the rail's middle and is drawn over it, so it seems to hang across
    // it.
    scene.put(stroke(svg("M-90 0 H90"), steel, 12) + fill(box({-62, -12, 124, 180}, 14), pink) +
                  fill(box({-62, 120, 124, 16}), white),
              2220, 520);
    scene.stand(pottedPlant(yellow), 2440, 850);
    scene.put(stocked({picture("soap", 80), picture("lotion-bottle", 100)}, 260), 160, 360);
    scene.roam(widgets::bubble(36), 720, 420);
    return scene.finish();
}

Clip classroom(int variant)
{
    Scene scene(variant);
    const Color paint = scene.pick({yellow, teal, blue, orange});
    paperWall(scene, paint, Pattern::Dots);
    // The floor follows the panelling, so whatever part of the panel reaches below the horizon is
    // hidden.
    scene.paint(fill(box({0, 610, frame.width, 200}), tint(paint, 0.52)) + fill(box({0, 600, frame.width, 16}), cream) +
                floorboards() + skirting());
    scene.put(bunting(800, variant), 1000, 0, 0.7);
    scene.put(blackboard(), 640, 350);
    scene.put(window(), 2150, 340);
    scene.put(cupboard(tint(red, 0.3), 3) + books().at(-120, -252), 2140, 840, 0.85);
    // The cupboard is scaled by 0.85, so its top is near 840 - 0.85 * 252 = 626, and the plant
    // stands at about that height.
    scene.put(pottedPlant(blue), 2260, 628, 0.55);
    scene.put(framed(picture("red-apple"), blue), 170, 330);
    const auto block = [](Color color, const Path& mark) {
        return fill(box({-44, -88, 88, 88}, 14), color) + fill(mark, white);
    };
    // The lower blocks are 88 wide and sit at -48 and 48, leaving a gap of 8; the third is raised
    // by 90 to rest across both.
    scene.stand(block(blue, circle({0, -44}, 22)).at(-48, 0) + block(green, heart({0, -44}, 48)).at(48, 0) +
                    block(red, star({0, -42}, 28, 14, 5, 2)).at(0, -90),
                520, 870);
    hangClock(scene, 1780, 170);
    return scene.finish();
}

Clip partyRoom(int variant)
{
    Scene scene(variant);
    const Color wall = scene.pick({pink, purple, yellow, teal});
    paperWall(scene, wall, scene.pick({Pattern::Stripes, Pattern::Stars, Pattern::Hearts}));
    scene.paint(floorboards() + skirting());
    // Three strings 854 wide at steps of 853 overlap by 1 and end at 1706 + 854 = 2560, so
    // together they span the frame.
    for (int swag = 0; swag < 3; ++swag)
        scene.put(bunting(854, swag * 3), swag * 853, 10);
    scene.put(rug(tint(wall, 0.35), 1100), 1280, 950);
    int color = variant;
    // The outer two bunches, at 130 and 2430, are drawn smaller than the inner ones.
    for (double x : {130, 540, 2020, 2430})
        scene.put(balloons(++color), x, 860, x < 500 || x > 2100 ? 0.85 : 1);
    std::vector<Art> confetti;
    for (Color paper : palette::rainbow)
        confetti.push_back(fill(ellipse({}, 12, 7), paper));
    scene.strew(confetti, {0, 850, frame.width, 210}, 36);
    scene.roam(widgets::balloon(tint(blue, 0.4)).scaled(0.5), 1760, 330);
    return scene.finish();
}

Clip stage(int variant)
{
    Scene scene(variant);
    const Color velvet = scene.pick({Color::rgb(0xF2617A), purple, Color::rgb(0x3FA9E8)});
    const Color cyclorama = scene.pick({purple, blue, pink});
    scene.wash(tint(cyclorama, 0.1), tint(cyclorama, 0.55));
    scene.paint(fill(wallpaper(Pattern::Stars), white.withAlpha(0.14)) + floorboards(tint(wood, 0.15)));
    // One beam runs from the upper right to a pool of light around x = 0 and fades out on the way
    // down. Beam and curtain are drawn around the stage's middle, mirrored there, and only then
    // moved to x = 1280.
    const Art beam = fill(svg("M520 0 H600 L330 930 H-330z"),
                          linearGradient({0, 0}, cream.withAlpha(0.3), {0, 930}, cream.withAlpha(0)));
    const Art curtain =
        fill(svg("M560 0 H1280 V850 Q1000 880 720 850 Q730 700 790 590 Q590 400 560 0z"), velvet) +
        stroke(svg("M660 60 Q690 380 830 560 M790 60 Q800 340 880 550 M850 640 Q810 740 810 840 M930 60 V846 "
                   "M1060 60 V850 M1190 60 V846"),
               shade(velvet, 0.12), 16) +
        stroke(svg("M790 594 Q850 620 920 596"), yellow, 24);
    scene.paint(
        (fill(ellipse({0, 930}, 520, 84), cream.withAlpha(0.4)) + withMirrorImage(beam) + withMirrorImage(curtain))
            .at(1280, 0));
    // The yellow copy, set 12 lower and painted first, shows beneath the velvet as a fringe. Eight
    // swags of 320 fill 2560.
    const Path swag = svg("M0 0 H320 V56 Q160 170 0 56z");
    scene.paint(repeated(fill(swag, yellow), 8, {320, 0}).at(0, 12) +
                fill(box({0, 0, frame.width, 56}), shade(velvet, 0.1)) +
                repeated(fill(swag, shade(velvet, 0.1)), 8, {320, 0}));
    // Sixteen lamps at steps of 160 run from x = 80 to 2480, as far from one edge as from the
    // other.
    scene.paint(fill(box({0, 1040, frame.width, 40}), shade(wood, 0.25)) +
                repeated(fill(circle({80, 1060}, 11), tint(yellow, 0.4)), 16, {160, 0}));
    scene.animate(widgets::sparkle(white), 900, 260, moves::twinkle(3));
    scene.animate(widgets::sparkle(white), 1680, 330, moves::twinkle(3, 0.5));
    return scene.finish();
}

} // namespace studio::scenery
