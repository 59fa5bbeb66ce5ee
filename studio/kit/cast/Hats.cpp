/*
 * Builds hats from flat shapes joined with +, where a later shape covers an earlier one, so the
 * order within a sum decides what shows. The origin is where the hat meets the head, and negative
 * y goes up. Brims and bands may reach a little below it, over the head. The rig moves the
 * finished hat to the top of a monster's head.
 */
#include "studio/kit/cast/Hats.h"

#include "studio/kit/art/Arrange.h"

namespace studio::cast {

using namespace palette;

Art partyHat(Color color)
{
    const Path cone = svg("M-56 14 L0 -116 L56 14 Q0 36 -56 14z");
    // The stripes run past the cone and are clipped to it, so they end exactly on its edges.
    const Art stripes = stroke(svg("M-60 0 L60 -34 M-60 -44 L60 -78"), tint(color, 0.65), 15);
    return fill(cone, color) + stripes.clippedTo(cone) + fill(circle({0, -116}, 17), yellow);
}

Art chefHat()
{
    const Path puff = circle({-54, -66}, 42).append(circle({0, -90}, 50)).append(circle({54, -66}, 42));
    return fill(puff, white) + fill(box({-60, -66, 120, 66}), white) +
           fill(svg("M-64 -12 Q0 -24 64 -12 V22 Q0 10 -64 22z"), Color::rgb(0xE6E4F2)) +
           stroke(svg("M-24 -34 L-28 -58 M24 -34 L28 -58"), Color::rgb(0xE6E4F2), 7);
}

Art strawHat()
{
    const Color straw = Color::rgb(0xF6D27A);
    // The brim comes first, so that the crown stands in front of it, and the band then covers the
    // join.
    return fill(ellipse({0, 14}, 122, 24), shade(straw, 0.1)) + fill(svg("M-66 10 C-70 -80 70 -80 66 10z"), straw) +
           fill(svg("M-65 -10 Q0 4 65 -10 L67 10 Q0 28 -67 10z"), red);
}

Art cap(Color color)
{
    // The button is drawn before the dome, which hides its lower part.
    return fill(circle({0, -52}, 9), shade(color)) + fill(svg("M-80 26 C-84 -76 84 -76 80 26 Q0 10 -80 26z"), color) +
           fill(svg("M-10 14 Q70 -8 132 18 Q142 30 124 34 Q60 30 -10 20z"), shade(color)) +
           fill(star({0, -16}, 20, 10, 5, 2), white);
}

Art crown()
{
    const Color gold = Color::rgb(0xFFC21F);
    return fill(svg("M-58 20 L-72 -52 L-32 -20 L0 -70 L32 -20 L72 -52 L58 20 Q0 8 -58 20z"), gold) +
           fill(circle({-72, -54}, 10).append(circle({0, -72}, 11)).append(circle({72, -54}, 10)), tint(gold, 0.4)) +
           fill(circle({0, -10}, 11), red) + fill(circle({-36, -2}, 7).append(circle({36, -2}, 7)), blue);
}

Art nightcap(Color color)
{
    // The thick white stroke is the cuff, laid over the lower edge of the cloth.
    return fill(svg("M-74 16 C-70 -90 70 -120 128 -16 Q92 -44 66 -34 L76 16z"), color) +
           fill(star({-10, -34}, 16, 8, 5, 2), yellow) + stroke(svg("M-72 22 Q0 0 72 22"), white, 28) +
           fill(circle({130, -8}, 20), white);
}

Art woollyHat(Color color)
{
    // The star is drawn at the leftmost place and repeated at steps of 36, which gives x = -36, 0
    // and 36.
    return fill(svg("M-72 0 C-72 -96 72 -96 72 0 z"), color) +
           repeated(fill(star({-36, -34}, 11, 5), white), 3, {36, 0}) + fill(box({-82, -14, 164, 32}, 16), white) +
           fill(circle({0, -78}, 20), white);
}

Art scholarsCap()
{
    const Color cloth = tint(ink, 0.12);
    return fill(box({-52, -34, 104, 50}, 14), ink) +
           fill(polygon({{-104, -38}, {0, -70}, {104, -38}, {0, -8}}, 6), cloth) +
           stroke(polyline({{0, -40}, {78, -30}, {78, 4}}), yellow, 6) + fill(ellipse({78, 12}, 9, 15), yellow);
}

Art sailorHat()
{
    // The corners of the blue band follow the slanting sides of the brim, which are at about x =
    // 77 for y = -10 and about 73 for y = 3.
    return fill(ellipse({0, -26}, 56, 40), shade(white, 0.08)) +
           fill(polygon({{-84, -30}, {84, -30}, {68, 16}, {-68, 16}}, 10), white) +
           fill(polygon({{-77, -10}, {77, -10}, {73, 3}, {-73, 3}}), shade(blue, 0.2));
}

Art hardHat()
{
    return fill(svg("M-70 4 C-70 -88 70 -88 70 4 z"), yellow) + fill(box({-13, -68, 26, 62}, 10), tint(yellow, 0.45)) +
           fill(box({-88, -4, 176, 20}, 10), orange);
}

Art wizardHat(Color color)
{
    // The brim goes over the foot of the cone and hides its straight edge.
    return fill(polygon({{-58, 4}, {14, -116}, {58, 4}}, 10), color) +
           fill(ellipse({0, 4}, 92, 16), shade(color, 0.2)) + fill(star({4, -44}, 19, 9, 5, 2), yellow);
}

Art flowerWreath()
{
    Art art = stroke(svg("M-78 22 Q0 -10 78 22"), shade(green, 0.2), 12);
    // The five flowers follow the arch of the band: y is 2 in the middle, 6 beside it and 18 at
    // the ends, where x is -74 and 74. Odd places are white; i % 2 is -1 for i = -1, which still
    // counts as true.
    for (int i = -2; i <= 2; ++i)
        art += (rosette(fill(circle({0, -13}, 10), i % 2 ? white : tint(red, 0.2)), 5) + fill(circle({}, 8), yellow))
                   .at(i * 37, 2 + i * i * 4);
    return art;
}

Art bobbleHat(Color color)
{
    // The cuff is last and covers the lower edge of the cloth.
    return fill(svg("M-66 -8 C-56 -70 20 -92 78 -48 L70 -34 Q56 -46 48 -42 Q62 -28 66 -8z"), color) +
           fill(circle({80, -38}, 16), white) + fill(box({-76, -18, 152, 30}, 15), white);
}

} // namespace studio::cast
