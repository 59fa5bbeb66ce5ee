/*
 * Draws the sky, land and plants that outdoor scenes are put together from. Pieces are layered
 * with +, back to front, usually a shaded shape under a lighter one, and stand on y = 0 with
 * negative y upwards; things in the sky lie around the origin instead. Apart from the hills, which
 * draw random numbers from a seed made of their arguments, the shapes are fixed and only colours
 * and options vary.
 */
#include "platform/core/Random.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Props.h"

namespace studio::scenery {

using namespace palette;

namespace {

constexpr Color bark = Color::rgb(0xBC8A62);
constexpr Color stalk = Color::rgb(0x3FB55F);

Art stem()
{
    // Flower and tulip share this stalk. It ends at y = -56, so their heads must reach down at
    // least that far to hide its tip.
    return stroke(svg("M0 -3 V-56"), stalk, 6) + withMirrorImage(fill(svg("M0 -4 Q2 -28 26 -30 Q26 -6 0 -4z"), stalk));
}

} // namespace

Art cloud(Color color)
{
    return fill(discs({{{-48, -4}, 56}, {{40, -16}, 70}}).append(box({-140, 4, 280, 80}, 40)), color);
}

Art sun()
{
    return fill(circle({}, 130), tint(yellow, 0.85).withAlpha(0.35)) +
           fill(circle({}, 110), tint(yellow, 0.6).withAlpha(0.75)) + fill(circle({}, 88), yellow);
}

Art moon()
{
    const Color glow = Color::rgb(0xFFF3BF);
    return fill(circle({}, 120), glow.withAlpha(0.1)) + fill(circle({}, 100), glow.withAlpha(0.14)) +
           fill(circle({}, 80), glow) +
           fill(discs({{{-28, -24}, 16}, {{30, 14}, 21}, {{-18, 38}, 10}, {{22, -42}, 8}}), Color::rgb(0xF7E29A));
}

Art rainbow()
{
    Art bands;
    double radius = 400;
    for (Color color : {red, orange, yellow, green, blue, purple}) {
        // Intersecting with the box keeps the upper half of the ring. Bands are 29 thick but step
        // inwards by 28, so neighbours overlap by 1 and no seam shows between them. The box just
        // fits the first radius of 400 and must grow with it.
        bands += fill(subtract(intersect(circle({}, radius), box({-400, -400, 800, 400})), circle({}, radius - 29)),
                      tint(color, 0.3));
        radius -= 28;
    }
    return bands;
}

Art hills(Color color, double top, double swell, int variant, double width)
{
    // The seed comes from the variant and the whole part of `top`, so the same arguments give the
    // same land on every call.
    platform::Random random(std::uint64_t(variant) * 31 + std::uint64_t(top));
    // The number of spans is even, so that crests and dips alternate and the land can return to
    // its starting height. A width of 2560 rounds to 2 pairs, which is 4 spans.
    const int spans = 2 * std::max(1, int(std::lround(width / 1100)));
    const double sense = variant % 2 == 0 ? 1 : -1;
    const Point start{0, top + sense * swell * 0.7};
    Point last = start;
    Path land;
    land.moveTo(start);
    for (int i = 1; i <= spans; ++i) {
        // The last point repeats the starting height exactly, which lets copies join. Others stray
        // by at most 0.22 of a span, so they stay in order from left to right. With a width of
        // 2560, a `top` of 600, a swell of 40 and variant 0, the land starts at 628 and point 1
        // falls within 141 of x = 640, at a height between 560 and 580.
        const Point next = i == spans ? Point{width, start.y}
                                      : Point{width * (i + random.real(-0.22, 0.22)) / spans,
                                              top + (i % 2 == 0 ? sense : -sense) * swell * random.real(0.5, 1)};
        // Level handles make the curve flat at each point, so spans meet without a kink, as do
        // copies laid side by side.
        const Point handle{(next.x - last.x) * 0.42, 0};
        land.cubicTo(last + handle, next - handle, next);
        last = next;
    }
    return fill(land.lineTo({width, 1080}).lineTo({0, 1080}).close(), color);
}

Art tree(Color leaves)
{
    const Path crown = discs({{{0, -336}, 104}, {{-92, -262}, 86}, {{92, -262}, 86}, {{0, -246}, 90}});
    // The lighter discs lie slightly up and to the left within the darker crown, which leaves a
    // shaded rim at the lower right.
    return fill(svg("M-36 0 Q-20 -40 -20 -200 H20 Q20 -40 36 0z"), bark) + fill(crown, shade(leaves, 0.12)) +
           fill(discs({{{-5, -341}, 99}, {{-96, -272}, 78}, {{80, -280}, 76}, {{-4, -268}, 80}}), leaves) +
           stroke(svg("M-62 -364 Q-50 -396 -18 -404 M40 -290 q16 16 32 0 M-100 -262 q16 16 32 0"), tint(leaves, 0.35),
                  10);
}

Art fruitTree(Color fruit, Color leaves)
{
    // The fruit is placed to lie on the crown of tree(), so a change to that crown calls for new
    // positions here.
    return tree(leaves) + fill(discs({{{-118, -292}, 17},
                                      {{-30, -330}, 17},
                                      {{44, -376}, 17},
                                      {{116, -270}, 17},
                                      {{20, -232}, 17},
                                      {{-62, -218}, 17}}),
                               fruit);
}

Art pine(Color needles, bool snowy)
{
    Art art = fill(box({-20, -80, 40, 80}, 6), bark);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers are built from the bottom up. Each is 200 high but starts 104 above the last, so
        // it covers the tip below by 96. Half-widths run 150, 118, 86, and the shading fades to
        // none at the top.
        const double half = 150 - tier * 32;
        const double base = -56 - tier * 104;
        const Path boughs = polygon({{-half, base}, {0, base - 200}, {half, base}}, 20);
        art += fill(boughs, shade(needles, 0.14 - tier * 0.07));
        if (snowy)
            art +=
                fill(intersect(boughs, discs({{{-56, base - 140}, 62}, {{0, base - 150}, 76}, {{56, base - 140}, 62}})),
                     white);
    }
    return art;
}

Art palm()
{
    const Color green = Color::rgb(0x45C476);
    const Path frond = svg("M0 0 C50 -84 170 -70 216 26 C150 -14 70 -10 0 0z");
    const Art half = fill(frond, shade(green, 0.12)).rotated(28).scaled(0.9) + fill(frond, green).rotated(-8) +
                     fill(frond, tint(green, 0.15)).rotated(-46).scaled(0.78);
    return fill(svg("M-32 0 Q-24 -230 34 -396 L64 -388 Q22 -220 32 0z"), wood) +
           stroke(svg("M-22 -70 q22 10 44 0 M-14 -150 q20 10 40 2 M-1 -230 q16 10 34 4 M17 -310 q12 8 26 4"),
                  shade(wood, 0.14), 7) +
           withMirrorImage(half).at(50, -392) + fill(discs({{{30, -374}, 21}, {{70, -370}, 21}}), brown);
}

Art bush(Color leaves)
{
    return fill(svg("M-104 0 C-138 -30 -110 -88 -64 -76 C-56 -140 44 -146 58 -84 C112 -98 138 -30 104 0z"), leaves) +
           stroke(svg("M-36 -84 Q-26 -104 -4 -106 M44 -44 q13 13 26 0 M-70 -36 q13 13 26 0"), tint(leaves, 0.35), 8);
}

Art flower(Color petals)
{
    Path head;
    // Five petals at 72 degrees apart, the first pointing straight up because of the -90.
    for (int petal = 0; petal < 5; ++petal)
        head.append(circle(polar({0, -64}, 15, petal * 72 - 90), 12));
    return stem() + fill(head, petals) + fill(circle({0, -64}, 9), petals == yellow ? orange : yellow);
}

Art tulip(Color petals)
{
    return stem() + fill(svg("M-20 -86 L-9 -76 L0 -90 L9 -76 L20 -86 C28 -36 -28 -36 -20 -86z"), petals);
}

Art grass(Color color)
{
    return stroke(svg("M0 -4 V-36 M-10 -4 Q-12 -18 -22 -26 M10 -4 Q12 -18 22 -26"), color, 7);
}

Art mushroom(Color cap)
{
    return fill(svg("M-12 -42 H12 L17 -8 Q18 0 0 0 Q-18 0 -17 -8z"), cream) +
           fill(svg("M-36 -34 Q-46 -34 -44 -46 C-34 -92 34 -92 44 -46 Q46 -34 36 -34z"), cap) +
           fill(discs({{{-21, -52}, 8}, {{4, -66}, 7}, {{23, -49}, 6}}), white);
}

Art rock(Color color)
{
    return fill(polygon({{-76, 0}, {-50, -62}, {10, -84}, {58, -52}, {76, 0}}, 16), color) +
           stroke(svg("M-36 -46 L4 -61"), tint(color, 0.4), 9);
}

Art mountain(Color color)
{
    const Path peak = svg("M-420 0 L-44 -398 Q0 -442 44 -398 L420 0z");
    const Path cap = svg("M-200 -440 H200 V-300 H130 Q90 -250 50 -296 Q10 -230 -40 -292 Q-80 -254 -126 -304 H-200z");
    // The cap is wider and taller than the peak, so the cut leaves snow that follows the slopes
    // and ends in the cap's jagged lower edge.
    return fill(peak, color) + fill(intersect(peak, cap), white);
}

Art cactus()
{
    const Color skin = Color::rgb(0x5CC689);
    // The arms start at x = 0 and are drawn first, so the trunk hides where they begin.
    return stroke(svg("M0 -110 H-44 Q-82 -110 -82 -150 V-196 M0 -146 H46 Q80 -146 80 -182 V-226"), shade(skin, 0.08),
                  46) +
           fill(svg("M-38 0 V-256 C-38 -308 38 -308 38 -256 V0z"), skin) +
           stroke(svg("M-13 -250 V-30 M14 -230 V-60"), tint(skin, 0.3), 6) +
           fill(discs({{{-6, -298}, 11}, {{10, -304}, 11}, {{22, -290}, 11}}), pink);
}

Art seaweed(Color color)
{
    const Path blade = svg("M-14 0 C-50 -70 14 -110 -18 -180 C-36 -226 -14 -270 12 -300 C4 -250 40 -226 26 -166 "
                           "C50 -100 -4 -66 16 0z");
    return fill(blade, shade(color, 0.1)).scaled(0.7).rotated(-16).at(-22, 0) +
           fill(blade, tint(color, 0.2)).scaled(-0.6, 0.6).rotated(18).at(24, 0) + fill(blade, color);
}

Art coral(Color color)
{
    return stroke(svg("M0 -14 V-156 M0 -40 Q-66 -44 -66 -116 M0 -62 Q60 -64 60 -134 M-52 -68 Q-92 -64 -100 -84 "
                      "M46 -82 Q88 -76 96 -100 M0 -104 Q-26 -110 -30 -140"),
                  color, 26) +
           fill(discs({{{0, -150}, 5}, {{-66, -110}, 5}, {{60, -128}, 5}, {{2, -76}, 5}}), tint(color, 0.5));
}

} // namespace studio::scenery
