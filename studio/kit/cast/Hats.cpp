#include "studio/kit/cast/Cast.h"

namespace studio::cast {

using namespace palette;

Art partyHat(Color color)
{
    const Path cone = svg("M-56 14 L0 -116 L56 14 Q0 36 -56 14z");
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
    return fill(ellipse({0, 14}, 122, 24), shade(straw, 0.1)) + fill(svg("M-66 10 C-70 -80 70 -80 66 10z"), straw) +
           fill(svg("M-65 -10 Q0 4 65 -10 L67 10 Q0 28 -67 10z"), red);
}

Art cap(Color color)
{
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
    return fill(svg("M-74 16 C-70 -90 70 -120 128 -16 Q92 -44 66 -34 L76 16z"), color) +
           fill(star({-10, -34}, 16, 8, 5, 2), yellow) + stroke(svg("M-72 22 Q0 0 72 22"), white, 28) +
           fill(circle({130, -8}, 20), white);
}

} // namespace studio::cast
