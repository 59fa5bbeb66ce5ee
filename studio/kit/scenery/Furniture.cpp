/*
 * Draws furniture from simple shapes, each function returning one finished piece of art. Most
 * pieces stand on the origin, with the floor at y 0 and x 0 in the middle; the awning instead
 * hangs down and to the right from it, and the blackboard is centred around it. Parts added later
 * cover earlier ones, so the order within a sum decides what is in front.
 */
#include "studio/kit/scenery/Furniture.h"

#include "studio/kit/art/Arrange.h"

namespace studio::scenery {

using namespace palette;

namespace {

Art rubberDuck()
{
    return fill(ellipse({-44, -56}, 15, 7), orange) +
           fill(svg("M-38 -24 Q-30 -44 0 -36 Q24 -30 42 -50 Q54 4 0 4 Q-42 4 -38 -24z"), yellow) +
           fill(circle({-16, -60}, 24), yellow) + fill(circle({-23, -65}, 4), ink);
}

} // namespace

Art cupboard(Color color, int doors)
{
    const double width = doors * 160;
    // Each door has a slot of 160, with 14 free on either side of its panel. For two doors the
    // width is 320, and the panels run from -146 to -14 and from 14 to 146.
    const Art door = fill(box({14 - width / 2, -206, 132, 176}, 14), tint(color, 0.3)) +
                     fill(box({56 - width / 2, -184, 48, 12}, 6), white);
    return fill(box({-width / 2, -230, width, 230}, 8), color) + repeated(door, doors, {160, 0}) +
           fill(box({-12 - width / 2, -252, width + 24, 30}, 12), wood);
}

Art cooker()
{
    // The knobs sit at -72, -24, 24 and 72, even about the middle. The pot's underside is at -326
    // + 76 = -250, exactly the top of the cooker.
    return fill(box({-120, -250, 240, 250}, 16), white) + fill(box({-92, -170, 184, 130}, 18), steel) +
           fill(box({-76, -140, 152, 86}, 12), tint(orange, 0.35)) +
           repeated(fill(circle({-72, -212}, 13), red), 4, {48, 0}) + stroke(svg("M-80 -306 H80"), shade(red), 12) +
           fill(box({-62, -326, 124, 76}, 16), red) + fill(box({-68, -336, 136, 16}, 8), shade(red)) +
           fill(circle({0, -342}, 11), shade(red));
}

Art fridge(Color color)
{
    return fill(box({-125, -500, 250, 500}, 40), color) + fill(box({-125, -334, 250, 8}), shade(color, 0.12)) +
           stroke(svg("M-90 -430 V-372 M-90 -290 V-200"), white, 14) + fill(heart({40, -420}, 48), pink) +
           fill(star({30, -230}, 30, 16, 5, 3), yellow);
}

Art sofa(Color color)
{
    // The cushion is turned while still centred on the origin and only then moved, so it tilts in
    // place. The seat follows it and covers its lower edge.
    return withMirrorImage(fill(box({170, -30, 26, 30}, 8), brown)) + fill(box({-210, -270, 420, 220}, 60), color) +
           fill(box({-50, -50, 100, 100}, 24), tint(yellow, 0.3)).rotated(-12).at(-110, -180) +
           fill(box({-210, -134, 420, 110}, 26), tint(color, 0.25)) +
           withMirrorImage(fill(box({176, -184, 76, 162}, 36), shade(color, 0.1)));
}

Art bed(Color color)
{
    // Both end posts are joined into one path and filled together. The blanket and its fold come
    // after the pillow, to overlap its right end.
    return fill(box({-270, -280, 36, 280}, 18).append(box({234, -190, 36, 190}, 18)), wood) +
           fill(box({-250, -90, 500, 46}), shade(wood, 0.1)) + fill(box({-234, -150, 468, 66}, 18), white) +
           fill(box({-228, -204, 140, 66}, 32), cream) + fill(box({-110, -176, 344, 116}, 30), color) +
           fill(box({-116, -178, 54, 120}, 22), tint(color, 0.5)) +
           repeated(fill(star({0, -118}, 22, 12, 5, 2), tint(yellow, 0.3)), 3, {82, 0});
}

Art bathtub()
{
    // The foam and the duck come before the tub, whose rim hides their undersides: the duck's
    // belly reaches -200, behind a rim that starts at -210.
    return stroke(svg("M-190 -200 V-430 Q-190 -480 -130 -470"), steel, 16) +
           fill(svg("M-160 -436 C-160 -500 -70 -490 -80 -450z"), steel) +
           fill(discs({{{-120, -214}, 44}, {{-56, -232}, 52}, {{20, -216}, 42}, {{160, -212}, 38}}), tint(blue, 0.72)) +
           rubberDuck().at(92, -204) + withMirrorImage(fill(box({130, -36, 40, 36}, 14), yellow)) +
           fill(svg("M-236 -190 H236 C236 -60 200 -24 120 -24 H-120 C-200 -24 -236 -60 -236 -190z"), white) +
           fill(box({-256, -210, 512, 38}, 19), tint(blue, 0.45));
}

Art washbasin()
{
    // The bowl is added after the pedestal and dips to about -155, so it hides the pedestal's top
    // at -180.
    return fill(ellipse({0, -450}, 96, 116), white) + fill(ellipse({0, -450}, 80, 100), tint(blue, 0.65)) +
           stroke(svg("M-40 -450 L10 -506 M-20 -420 L30 -476"), white, 9) +
           stroke(svg("M20 -240 V-282 Q0 -304 -16 -278"), steel, 14) +
           fill(polygon({{-30, -180}, {30, -180}, {44, 0}, {-44, 0}}, 8), shade(white, 0.05)) +
           fill(svg("M-110 -232 H110 C100 -130 -100 -130 -110 -232z"), white) +
           fill(box({-122, -246, 244, 26}, 13), tint(blue, 0.45));
}

Art awning(Color color)
{
    const Path flap = svg("M0 0 H128 V76 C128 150 0 150 0 76z");
    // Ten pairs of flaps, each pair 256 wide, make 2560, the full width of the screen when placed
    // at its left edge.
    return repeated(fill(flap, color) + fill(flap, white).at(128, 0), 10, {256, 0});
}

Art blackboard()
{
    // In the wavy line each t mirrors the bend before it, so the six arcs alternate up and down,
    // from x -170 to 166.
    const Art chalk = fill(star({-130, -30}, 56, 28, 5, 4), tint(yellow)) +
                      stroke(circle({0, -28}, 42), tint(pink), 9) +
                      stroke(polygon({{84, 14}, {132, -70}, {180, 14}}), tint(blue), 9) +
                      stroke(svg("M-170 76 q28 -28 56 0 t56 0 t56 0 t56 0 t56 0 t56 0"), white, 7);
    return fill(box({-250, -160, 500, 320}, 26), wood) + fill(box({-230, -140, 460, 280}, 14), Color::rgb(0x4FA58C)) +
           chalk + fill(box({-262, 148, 524, 22}, 11), shade(wood, 0.1));
}

} // namespace studio::scenery
