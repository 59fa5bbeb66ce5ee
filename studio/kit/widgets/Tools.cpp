/*
 * Builds small pictures out of layered vector shapes. Layers joined with + are painted in order,
 * so each recipe runs from what lies behind to what lies on top. The colour passed in gives the
 * main surface, shade() of it the darker lips and bands, and tint() the highlights. The functions
 * keep no state and do not call one another.
 */
#include "studio/kit/widgets/Widgets.h"

namespace studio::widgets {

using namespace palette;

namespace {
constexpr Color steel = Color::rgb(0xCFD3E2);
}

Art crayon(Color color)
{
    // The tip's wide end runs to x = 84 and the barrel begins at 78, so the two overlap and no gap
    // shows between them.
    return fill(svg("M8 -11 L84 -42 V42 L8 11 Q0 8 0 0 Q0 -8 8 -11z"), color) +
           fill(box({78, -52, 282, 104}, 16), color) +
           fill(box({116, -52, 20, 104}).append(box({314, -52, 20, 104})), shade(color, 0.22)) +
           stroke(svg("M166 -24 H284"), tint(color, 0.45), 17);
}

Art pencil(Color color)
{
    return fill(svg("M20 -10 L104 -44 V44 L20 10z"), Color::rgb(0xFFE0B2)) +
           fill(svg("M5 -5 L42 -19 Q50 0 42 19 L5 5 Q-4 0 5 -5z"), color) +
           fill(svg("M102 -44 H346 Q360 -44 360 -30 V30 Q360 44 346 44 H102 Q84 30 102 15 Q84 0 102 -15 "
                    "Q84 -30 102 -44z"),
                color) +
           fill(svg("M102 15 H360 V30 Q360 44 346 44 H102 Q84 30 102 15z"), shade(color, 0.14)) +
           stroke(svg("M128 -28 H320"), tint(color, 0.45), 10);
}

Art paintbrush(Color color)
{
    // The steel band comes last because it hides a join: the bristles end at x = 116, the handle
    // begins at 150, and the band covers 108 to 166.
    return fill(svg("M150 -22 Q230 -36 348 -13 Q372 0 348 13 Q230 36 150 22z"), color) +
           stroke(svg("M196 -11 Q240 -13 290 -7"), tint(color, 0.45), 8) +
           fill(svg("M0 0 C40 -8 50 -62 116 -24 V24 C70 60 24 36 0 0z"), color) +
           stroke(svg("M52 -10 Q68 -26 90 -20"), tint(color, 0.45), 8) + fill(box({108, -28, 58, 56}, 10), steel);
}

Art paintBlob(Color color)
{
    std::vector<Point> rim;
    for (double reach : {68, 50, 66, 52, 70, 49, 63, 52, 69, 50, 65, 51, 67, 50})
        rim.push_back(polar({}, reach, 360.0 * double(rim.size()) / 14));
    return fill(blob(rim), shade(color)).at(0, 6) + fill(blob(rim), color) +
           stroke(arc({}, 34, 195, 250), tint(color, 0.55), 10);
}

Art paintPot(Color color)
{
    return fill(svg("M-62 -52 H62 L55 56 C50 81 -50 81 -55 56z"), Color::rgb(0xF1F0F8)) +
           fill(svg("M-58 12 Q0 34 58 12 L56 44 Q0 68 -56 44z"), color) + fill(ellipse({0, -52}, 68, 23), steel) +
           fill(ellipse({0, -53}, 58, 16), color) + stroke(svg("M-30 -46 V-8 M-12 -44 V-22"), color, 18) +
           stroke(svg("M10 -59 Q26 -59 36 -55"), tint(color, 0.55), 6);
}

Art arrow(Color color)
{
    const Path shape = polygon({{-80, -27}, {4, -27}, {4, -68}, {86, 0}, {4, 68}, {4, 27}, {-80, 27}}, 9);
    return fill(shape, shade(color)).at(0, 8) + fill(shape, color) + stroke(svg("M-60 -10 H-14"), tint(color, 0.55), 9);
}

Art sparkle(Color color)
{
    return fill(svg("M0 -30 Q5 -5 30 0 Q5 5 0 30 Q-5 5 -30 0 Q-5 -5 0 -30z"), color);
}

Art musicNote(Color color, int kind)
{
    // One head serves both kinds: an even kind gets a single note, an odd one two heads joined by
    // a beam.
    const Art head = fill(ellipse({}, 17, 13), color).rotated(-20);
    if (kind % 2 == 0)
        return head.at(-12, 26) + stroke(svg("M1 24 V-36 Q6 -18 26 -12"), color, 8);
    return head.at(-26, 28) + head.at(20, 20) + stroke(svg("M-13 26 V-28 L33 -36 V18 M-13 -20 L33 -28"), color, 8);
}

Art goldStar(double size)
{
    const Path shape = star({0, 4}, 92, 47, 5, 11);
    return (fill(shape, orange).at(0, 7) + fill(shape, yellow) +
            stroke(svg("M-48 -14 L-22 -19 L-8 -44"), tint(yellow, 0.65), 9))
        .scaled(size / 160);
}

Art bubble(double radius)
{
    // The circle of 78 and half of its 4 wide outline make 80, hence the division below: a radius
    // of 40 scales everything by 0.5.
    return (fill(circle({}, 78), radialGradient({}, 78, white.withAlpha(0.08), tint(blue, 0.65).withAlpha(0.55))) +
            stroke(circle({}, 78), white.withAlpha(0.85), 4) + stroke(arc({}, 58, 200, 245), white, 10) +
            fill(circle(polar({}, 58, 264), 5), white) + stroke(arc({}, 62, 20, 65), tint(pink).withAlpha(0.7), 6))
        .scaled(radius / 80);
}

Art balloon(Color color)
{
    // String, knot, then body: each covers the upper end of the one before.
    return stroke(svg("M0 100 C-22 140 22 170 0 220"), white, 5) +
           fill(polygon({{0, 82}, {17, 108}, {-17, 108}}, 4), shade(color, 0.14)) +
           fill(
               svg("M0 -100 C50 -100 82 -62 82 -18 C82 36 36 94 0 94 C-36 94 -82 36 -82 -18 C-82 -62 -50 -100 0 -100z"),
               color) +
           stroke(arc({0, -18}, 58, 195, 240), tint(color, 0.6), 14);
}

} // namespace studio::widgets
