/*
 * Draws eight fish in outline for colouring, each a Sketch with the place of its eye, and hands
 * them out in one list. Small helpers make the parts that recur, and each fish joins these to its
 * own outlines with +. Order matters, because later shapes lie over earlier ones: tails and back
 * fins come before the body, which covers their roots, and markings and mouths after it.
 */
#include "studio/coloring/aquarium/Fish.h"

namespace studio::coloring::aquarium {

using namespace pages;

namespace {

Sketch smile(double x, double y)
{
    return line("M0 0 q44 44 96 6").at(x, y);
}

/// The fin behind the gill.
Sketch flipper(double x, double y, double scale = 1)
{
    return area("M0 0 C60 -80 170 -70 170 0 C170 80 60 90 0 0z").at(x, y, scale, 16);
}

Sketch stripe(double x, double width, const Path& body)
{
    // The band runs from -400 to 400, taller than fishBox, so that the body cuts off its ends and
    // they don't show.
    return marking(thicken(curve({{x - 30, -400}, {x + 30, 0}, {x - 30, 400}}), width), body);
}

Sketch head(double gill, const Path& body)
{
    // The centre lies 300 left of the gill and the radius is 300, so the right edge just reaches
    // the gill. The rest is cut to the body.
    return marking(ellipse({gill - 300, 0}, 300, 380), body);
}

/// Rays that spread to the right from the origin.
Sketch fan(int rays, double length, double spread)
{
    const Sketch ray = area("M0 0 C100 -40 190 -76 250 -64 C316 -48 316 48 250 64 C190 76 100 40 0 0z");
    Sketch whole;
    // The ray is drawn 300 long, hence the division. Subtracting half of rays - 1 centres the fan:
    // 3 rays at 27 turn by -27, 0 and 27, and 2 at 30 by -15 and 15, which an integer division
    // would spoil.
    for (int i = 0; i < rays; ++i)
        whole += ray.at(0, 0, length / 300, spread * (i - (rays - 1) / 2.0));
    return whole;
}

Fish goldfish()
{
    const Path body = ellipse({-130, 0}, 320, 230);
    Sketch scales;
    for (const Point spot : {Point{90, -80}, {90, 80}, {-20, -160}, {-20, 160}, {-10, 0}})
        scales += marking(circle(spot - Point{40, 0}, 100), body);
    // The middle scale, centred on (-50, 0) with radius 100, reaches -150, past the gill at -130,
    // so the head has to come after the scales to cover it.
    return {area("M150 0 C200 -220 330 -300 450 -290 C460 -140 400 -50 350 0 C400 50 460 140 450 290 C330 300 200 220 "
                 "150 0z") +
                area("M160 0 Q260 -130 370 -150 Q340 -50 290 0 Q340 50 370 150 Q260 130 160 0z") +
                area("M-240 -190 C-200 -380 20 -380 90 -320 Q50 -240 60 -150z") +
                area("M-180 200 Q-140 370 20 340 Q10 260 -10 180z") + area(body) + scales + head(-130, body) +
                smile(-410, 66),
            {-290, -56}};
}

Fish clownfish()
{
    const Path body = svg("M-450 10 C-430 -260 60 -310 290 -60 V60 C60 300 -430 260 -450 10z");
    return {area("M260 -50 C330 -200 455 -190 455 0 C455 190 330 200 260 50z") +
                area("M-220 -180 C-200 -350 -40 -350 10 -190z") + area("M0 -190 C60 -330 240 -280 210 -100z") +
                area("M-190 180 C-170 340 -40 330 -30 180z") + area("M30 170 C90 310 230 260 200 100z") + area(body) +
                stripe(-190, 92, body) + stripe(30, 92, body) + stripe(220, 80, body) + flipper(-130, 50, 0.9) +
                smile(-410, 70),
            {-320, -44}};
}

Fish angelfish()
{
    const Path body = svg("M-450 0 C-330 -80 -260 -250 -60 -240 C100 -230 200 -90 260 0 C200 90 100 230 -60 240 "
                          "C-260 250 -330 80 -450 0z");
    const Sketch sail = area("M-170 -210 C-80 -350 140 -370 300 -350 C190 -280 170 -180 170 -90z");
    // Flipped left to right and then turned by 180, the sail ends up mirrored top to bottom:
    // (-170, -210) goes to (170, -210) and then to (-170, 210).
    const Sketch sails = sail + sail.flipped().at(0, 0, 1, 180);
    return {area("M220 0 L450 -190 Q390 0 450 190z") + sails + area(body) + stripe(-110, 84, body) +
                stripe(60, 84, body) + line("M-384 30 q36 30 76 4"),
            {-256, -50}};
}

Fish pufferfish()
{
    const Path body = circle({-110, 0}, 272);
    // The hollows of the star lie at 258, inside the body's radius of 272, so only the spikes
    // stand out around it.
    return {fan(3, 340, 27).at(110, 0) + area(star({-110, 0}, 372, 258, 14, 14)) + area(body) +
                marking(ellipse({-120, 250}, 320, 170), body) + area(circle({-80, -170}, 50)) +
                area(circle({50, -110}, 46)) + flipper(-70, 0) + area(ellipse({-384, 40}, 58, 50)) +
                line("M-436 40 h50"),
            {-240, -80}};
}

Fish shark()
{
    const Path body = svg("M-452 -10 C-340 -250 100 -250 320 -20 V40 C120 250 -330 270 -452 -10z");
    return {area("M280 0 Q320 -200 452 -270 Q440 -100 396 10 Q440 100 446 210 Q330 160 280 30z") +
                area("M-140 -170 Q-70 -350 100 -356 Q60 -250 110 -130z") +
                area("M110 130 Q170 260 260 250 Q230 170 230 80z") + area(body) +
                marking(svg("M-480 10 Q-100 90 340 30 V300 H-480z"), body) +
                area("M-110 90 Q-70 300 90 340 Q60 200 50 100z") +
                area("M-350 70 Q-270 100 -180 84 C-190 190 -320 180 -350 70z") +
                line("M-110 -70 q22 40 0 80 M-60 -70 q22 40 0 80") + area(circle({50, -70}, 46)) +
                area(circle({160, -34}, 40)),
            {-260, -64}};
}

Fish fantail()
{
    const Path body = svg("M-450 0 C-420 -220 -60 -240 130 0 C-60 240 -420 220 -450 0z");
    // The last number turns a whole fan: the back fin's rays lie at -98, -70 and -42, the belly's
    // at 57 and 87.
    return {fan(5, 400, 26).at(54, 0) + fan(3, 260, 28).at(-170, -100, 1, -70) + fan(2, 250, 30).at(-170, 110, 1, 72) +
                area(body) + head(-190, body) + area(heart({-80, 0}, 150)) + smile(-410, 50),
            {-310, -40}};
}

Fish boxfish()
{
    const Path body = box({-400, -220, 640, 440}, 130);
    Sketch spots;
    // The spots aren't cut to the body, so they must fit inside it: the one at x = 160 reaches
    // 216, short of the edge at 240.
    for (const Point spot : {Point{-90, -120}, {60, -110}, {160, 0}, {70, 120}})
        spots += area(circle(spot, 56));
    return {fan(3, 270, 32).at(184, 0) + area("M-80 -200 C-80 -380 160 -380 140 -200z") +
                area("M-60 200 C-60 370 150 370 130 200z") +
                area("M-330 -180 Q-370 -290 -340 -350 Q-250 -300 -220 -200z") + area(body) + head(-160, body) + spots +
                flipper(-180, 60) + area(unite(ellipse({-404, 40}, 52, 36), ellipse({-400, 92}, 48, 34))) +
                line("M-446 66 h70"),
            {-280, -70}};
}

Fish anglerfish()
{
    const Path body = svg("M-440 40 C-440 -280 60 -290 270 30 C100 340 -440 350 -440 40z");
    // The lure's stalk comes before its star, which covers the end of the line. The teeth come
    // after the mouth, or it would hide them.
    return {area("M230 30 Q330 -150 450 -140 Q400 30 450 200 Q330 210 230 30z") +
                line("M-150 -180 C-150 -350 -290 -360 -340 -310") + area(star({-376, -276}, 92, 54, 5, 10)) +
                area("M-70 -180 L20 -310 L70 -210 L170 -240 L180 -60z") +
                area("M-90 240 Q-40 380 100 340 Q100 260 70 170z") + area(body) + stripe(110, 86, body) +
                area("M-400 70 Q-270 110 -130 60 C-150 240 -360 240 -400 70z") +
                area(polygon({{-340, 84}, {-292, 90}, {-320, 128}}, 4)) +
                area(polygon({{-240, 88}, {-192, 78}, {-212, 124}}, 4)) + flipper(-80, 30, 0.95),
            {-250, -56}};
}

} // namespace

std::vector<Fish> shoal()
{
    // The order counts: the game clip numbers the fish by it, and the cover takes the first.
    return {goldfish(), pufferfish(), clownfish(), boxfish(), angelfish(), anglerfish(), fantail(), shark()};
}

} // namespace studio::coloring::aquarium
