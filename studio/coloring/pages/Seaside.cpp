/*
 * Draws the sea creatures, the boat and the lighthouse about origins of their own, then sets them
 * into four seaside scenes together with the shared props. A scene is one long sum from back to
 * front, beginning with the sky, so the place of a term decides what it covers. Moving a term
 * changes the overlaps and also the order in which the areas are numbered as parts.
 */
#include "studio/coloring/pages/Scenes.h"

namespace studio::coloring::pages {
namespace {

Sketch whale()
{
    const Path body =
        svg("M-340 20 C-340 -240 40 -250 140 -60 C180 20 270 20 280 -90 Q190 -120 196 -230 Q290 -220 316 -160 "
            "Q350 -216 440 -210 Q440 -110 356 -86 C360 130 200 230 -60 230 C-240 230 -340 160 -340 20z");
    const Sketch spout = area("M-16 0 C-16 -80 -50 -110 -80 -90 C-150 -60 -160 -190 -70 -186 Q-24 -180 0 -130 "
                              "Q24 -180 70 -186 C160 -190 150 -60 80 -90 C50 -110 16 -80 16 0z");
    // The spout comes first so that the body hides its foot: that stands at y = -160, while the
    // back above it is near -190. The belly's path runs well outside the body and is trimmed to it
    // by marking().
    return spout.at(-110, -160) + area(body) + marking(svg("M-380 50 C-200 120 100 60 130 260 H-380z"), body) +
           area("M-10 70 C0 170 90 200 150 180 C150 120 110 60 60 40z") + eye(-170, -16, 23) +
           area(circle({-104, 36}, 28)) + line("M-280 26 q36 40 86 26");
}

Sketch octopus()
{
    // Turns a centre line into an arm with an outline. Four arms start inside the head, which is
    // added after them and covers their roots; paired() makes them eight.
    const auto arm = [](const char* middle) { return area(thicken(svg(middle), 66)); };
    return paired(arm("M100 40 C220 110 310 70 300 -40") + arm("M90 70 C170 200 300 230 340 140") +
                  arm("M70 90 C100 240 170 330 250 290") + arm("M30 90 C70 200 10 290 90 340")) +
           area("M0 -240 C240 -240 240 130 0 130 C-240 130 -240 -240 0 -240z") + face(130, 23).at(0, -30) +
           paired(area(circle({116, 22}, 27))) + area(circle({-60, -150}, 32)) + area(circle({34, -172}, 26));
}

Sketch starfish()
{
    return area(star({}, 100, 52, 5, 18)) + face(38, 7).at(0, -6);
}

Sketch turtle()
{
    const Path shell = svg("M-220 0 C-220 -350 240 -350 240 0z");
    const Sketch foot = area("M-54 0 C-84 120 -40 130 0 130 C40 130 64 110 54 0z");
    // The tail, feet and head go under the shell, and the rim comes last to cover the shell's flat
    // base and the tops of the feet. The neck and head are united so that they colour as one part.
    // The outer plates are trimmed to the shell, while the middle one already lies inside it.
    return area(polygon({{220, -50}, {330, -10}, {220, 30}}, 14)) + foot.at(-110, 0) + foot.at(140, 0) +
           area(unite(thicken(svg("M-190 -20 Q-270 -30 -290 -130"), 100), ellipse({-310, -170}, 112, 98))) +
           face(84, 17).at(-320, -184) + area(shell) + area(regularPolygon({10, -128}, 78, 6, 10)) +
           marking(regularPolygon({-150, -90}, 70, 6, 10), shell) +
           marking(regularPolygon({170, -90}, 70, 6, 10), shell) + marking(circle({-92, -234}, 52), shell) +
           marking(circle({112, -234}, 52), shell) + area(box({-240, -22, 500, 60}, 30));
}

Sketch boat()
{
    const Path mainsail = svg("M16 -510 Q250 -330 270 -60 H16z");
    // The mast shows in the gap between the sails, from x = -18 to 16, and the hull hides its
    // foot.
    return line("M0 0 V-610") + area("M0 -610 L120 -572 L0 -530z") + area(mainsail) +
           marking(box({0, -290, 300, 90}), mainsail) + area("M-18 -460 Q-170 -300 -240 -60 H-18z") +
           area(star({-96, -160}, 54, 28, 5, 6)) + area("M-290 -10 H300 Q270 170 170 170 H-160 Q-260 170 -290 -10z") +
           area(box({-312, -34, 634, 52}, 26)) + area(circle({-130, 72}, 31)) + area(circle({4, 72}, 31)) +
           area(circle({138, 72}, 31));
}

Sketch lighthouse()
{
    const Path tower = svg("M-76 0 L-50 -290 H50 L76 0z");
    return area(tower) + marking(box({-90, -200, 180, 80}), tower) + area(box({-42, -370, 84, 80})) +
           area(polygon({{-72, -364}, {0, -440}, {72, -364}}, 8)) + line("M-66 -290 H66") +
           area("M-150 90 C-130 -60 130 -70 170 90z");
}

} // namespace

Sketch spoutingWhale()
{
    return sky() + sun().at(125, 125, 0.72) + cloud().at(930, 100, 0.9) + cloud().at(670, 140, 0.7) + water(470) +
           water(640, 100) + whale().at(510, 460, 1.08) + littleFish().at(860, 780) +
           littleFish().flipped().at(250, 784);
}

Sketch octopusReef()
{
    // The parentheses around the last shape let at() move its outline and ridges together; without
    // them only the lines would go to (880, 846).
    return sky() + water(70) + hill(790, 780, 20) + seaweed().at(90, 846, 1.1) +
           seaweed().flipped().at(1030, 840, 1.15) + octopus().at(550, 370) + littleFish().flipped().at(190, 220) +
           littleFish().at(930, 210, 0.95) + bubble(32).at(96, 370) + bubble(30).at(1030, 350) +
           starfish().at(250, 780, 0.9, -14) +
           (area("M-30 0 L-84 -70 C-70 -150 70 -150 84 -70 L30 0z") + line("M-10 -14 L-30 -96 M10 -14 L30 -96"))
               .at(880, 846);
}

Sketch turtleBeach()
{
    // The three dots are inked rather than areas, so they get no part of their own.
    return sky() + sun().at(160, 150, 0.9) + cloud().at(520, 120) + water(340) + hill(560, 500, 40) +
           palm().at(880, 590, 0.94) + turtle().at(500, 670) + starfish().at(960, 750, 1, 14) +
           inked(circle({130, 760}, 6)) + inked(circle({170, 800}, 6)) + inked(circle({110, 816}, 6));
}

Sketch sailingBoat()
{
    const Sketch gull = line("M-44 0 q26 -26 44 6 q18 -32 44 -6");
    // Each water covers what was added before it: the first hides the foot of the lighthouse's
    // rock, the second, with its crest about 756, the bottom of the hull, which reaches 783.
    return sky() + sun().at(150, 150, 0.9) + cloud().at(760, 110, 0.85) + gull.at(770, 270) + gull.at(110, 370) +
           lighthouse().at(940, 600) + water(650) + boat().at(440, 620, 0.96) + water(756, 100) +
           littleFish().at(900, 824, 0.75);
}

} // namespace studio::coloring::pages
