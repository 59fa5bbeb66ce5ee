/*
 * Draws the monsters' hats from simple filled and stroked shapes. Up is negative y, so a crown
 * rises above the origin while a brim may reach a little below it to sit on the head.
 */
#include "studio/feeding/Outfits.h"

#include "studio/kit/art/Arrange.h"

namespace studio::feeding::outfits {

using namespace palette;

Art woollyHat(Color color)
{
    // The three stars stand at x = -36, 0 and 36, evenly about the middle.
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
    // The stripe's corners follow the slanting sides of the white band: at y = -10 the band is
    // about 77 wide to either side, and at y = 3 about 73. Change the band and the stripe must
    // follow.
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
    return fill(polygon({{-58, 4}, {14, -116}, {58, 4}}, 10), color) +
           fill(ellipse({0, 4}, 92, 16), shade(color, 0.2)) + fill(star({4, -44}, 19, 9, 5, 2), yellow);
}

Art flowerWreath()
{
    Art art = stroke(svg("M-78 22 Q0 -10 78 22"), shade(green, 0.2), 12);
    // The flowers follow the bend of the stem: for i from -2 to 2, y is 18, 6, 2, 6 and 18. For i
    // = -1 the remainder is -1, which still counts as true, so both odd flowers are white.
    for (int i = -2; i <= 2; ++i)
        art += (rosette(fill(circle({0, -13}, 10), i % 2 ? white : tint(red, 0.2)), 5) + fill(circle({}, 8), yellow))
                   .at(i * 37, 2 + i * i * 4);
    return art;
}

} // namespace studio::feeding::outfits
