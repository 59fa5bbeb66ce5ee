/*
 * Builds five crayon pictures, each by adding small line drawings into one Sketch. The helpers in
 * the unnamed namespace draw one thing around its own origin, often with its base near y = 0 and
 * negative y going up; the scene functions after them place these on the sheet with at(x, y,
 * scale, angle). The order of adding is also the order of stacking: what comes later lies over
 * what came before, so scenes run from the sky to the foreground. Nothing is kept between calls.
 */
#include "studio/coloring/crayons/Pictures.h"

namespace studio::coloring::crayons {
namespace {

Sketch giraffe()
{
    const Path body = svg("M-170 -520 L-150 -250 Q-156 -190 -130 -150 V-20 H-60 V-130 H110 V-20 H180 V-190 "
                          "Q190 -330 40 -330 Q-40 -330 -50 -520z");
    const Sketch horn = line("M0 0 V-50") + area(circle({0, -66}, 24));
    const Sketch head = paired(horn.at(36, -78, 1, 10) + area("M80 -50 Q130 -110 186 -76 Q160 -4 80 -20z")) +
                        area(ellipse({}, 104, 94)) + area(ellipse({0, 68}, 112, 60)) + eye(-42, -26) + eye(42, -26) +
                        paired(inked(circle({30, 48}, 7))) + line("M-44 78 Q0 112 44 78");
    Sketch sketch = line("M170 -250 Q240 -240 246 -170") +
                    area("M246 -180 C300 -130 270 -90 246 -84 C210 -100 206 -140 246 -180z") + area(body);
    for (const Point spot : {Point{-130, -390}, {-62, -322}, {-100, -230}, {10, -206}, {116, -250}})
        sketch += marking(circle(spot, 39), body);
    // Each hoof is 82 wide on a leg 70 wide and runs from y = -40 to 12, which hides the leg's
    // lower edge at -20. The head is added after the body to cover the neck's top edge.
    return sketch + area(box({-136, -40, 82, 52}, 14)) + area(box({104, -40, 82, 52}, 14)) + head.at(-112, -576, 1, -6);
}

Sketch acacia()
{
    // The branches end at y = -300, inside the crown, which comes after them and reaches down to
    // -264. Merging the ellipses leaves one outline with no lines inside it.
    return area("M-36 0 Q-20 -120 -30 -190 L-110 -300 H-50 L0 -236 L50 -300 H110 L32 -190 Q22 -120 42 0z") +
           area(merged({ellipse({0, -320}, 190, 56), ellipse({-56, -366}, 84, 52), ellipse({60, -370}, 90, 56)}));
}

Sketch apple()
{
    return area("M0 -52 Q20 -112 76 -100 Q66 -44 0 -52z") + area("M0 -50 C80 -92 104 70 0 62 C-104 70 -80 -92 0 -50z") +
           line("M0 -36 q0 -34 -16 -52");
}

Sketch hedgehog()
{
    std::vector<Point> spines{{-160, 130}};
    // The outline alternates between radius 270 and 350 while the angle runs from 190 to 373.6,
    // over the top of the back. The odd points make nine tips, and both ends are valleys. The
    // fixed first point closes the shape below the belly.
    for (int point = 0; point <= 18; ++point)
        spines.push_back(polar({40, 60}, point % 2 == 0 ? 270 : 350, 190 + point * 10.2));
    const Sketch foot = area(ellipse({}, 62, 38));
    return foot.at(-90, 170) + foot.at(160, 170) + area(polygon(spines, 12)) +
           area(
               "M-350 30 Q-270 10 -230 -70 C-160 -170 -20 -110 -10 0 C0 70 160 60 290 116 C200 200 -280 210 -350 30z") +
           area(circle({-78, -110}, 44)) + inked(circle({-350, 28}, 27)) + eye(-196, -6, 21) +
           area(circle({-126, 56}, 31)) + line("M-280 76 q44 36 92 8") +
           line("M70 -60 l24 -40 l20 48 M170 10 l36 -30 l8 50");
}

Sketch leaf()
{
    return area("M-70 0 Q0 -84 76 0 Q0 84 -70 0z") + line("M-100 0 H24");
}

Sketch ball()
{
    // The side circles reach from 38 to 262 away from the centre, but the ball ends at 104. Bound
    // to the ball as markings, they leave a curved band on each side.
    const Path whole = circle({}, 104);
    return area(whole) + marking(circle({-150, 0}, 112), whole) + marking(circle({150, 0}, 112), whole);
}

Sketch seal()
{
    const Path body =
        svg("M-120 -300 C-130 -440 80 -440 76 -300 C76 -190 150 -130 230 -130 L250 -230 Q300 -210 300 -170 "
            "Q340 -196 380 -170 L300 -80 C260 0 120 0 -20 0 C-190 0 -170 -170 -120 -300z");
    return area("M-130 -190 Q-230 -200 -280 -280 Q-170 -300 -110 -250z") + area(body) +
           marking(ellipse({-90, -70}, 96, 130), body) + area("M10 -160 Q0 -40 120 -10 Q150 -100 80 -170z") +
           eye(-62, -336) + eye(18, -336) + inked(ellipse({-22, -304}, 18, 13)) +
           line("M-22 -300 q-8 36 -42 20 M-22 -300 q8 36 42 20");
}

Sketch drum()
{
    return area(box({-230, 0, 460, 150})) + area(polygon({{-190, 150}, {-100, 20}, {-10, 150}})) +
           area(polygon({{190, 150}, {100, 20}, {10, 150}})) + area(box({-256, -20, 512, 54}, 27));
}

Sketch curtain()
{
    // The outer and top edges lie at -40, beyond the sheet, so they are not seen. The flipped copy
    // in circusSeal relies on this too, as it hangs from the sheet's full width.
    return area("M-40 -40 H250 Q230 300 90 450 Q170 600 160 720 H-40z") + line("M80 60 Q80 250 40 380") +
           area(box({-40, 420, 160, 58}, 28));
}

Sketch mouse()
{
    const Sketch ear = area(circle({}, 96)) + area(circle({}, 56));
    return line("M-90 -60 C-260 -20 -170 -200 -260 -210") + paired(area(thicken(svg("M80 -220 L170 -280"), 54))) +
           area(ellipse({0, -146}, 124, 146)) + area(ellipse({0, -116}, 70, 82)) +
           paired(area(ellipse({76, -6}, 64, 34)) + ear.at(126, -490)) + area(ellipse({0, -376}, 136, 116)) +
           eye(-50, -398, 19) + eye(50, -398, 19) + inked(ellipse({0, -352}, 20, 15)) +
           line("M-40 -324 Q0 -286 40 -324") + paired(line("M84 -350 l86 -12 M84 -330 l80 24"));
}

Sketch cheese()
{
    const Path side = box({-220, -250, 440, 250}, 12);
    return area(polygon({{-220, -244}, {110, -400}, {220, -244}}, 10)) + area(side) + area(circle({-120, -150}, 48)) +
           area(circle({10, -76}, 40)) + area(circle({84, -180}, 36)) + marking(circle({210, -70}, 62), side);
}

Sketch sandcastle()
{
    const Sketch tower =
        area("M-76 0 V-330 H-30 V-292 H30 V-330 H76 V0z") + area("M-30 -160 V-206 A30 30 0 0 1 30 -206 V-160z");
    return line("M0 -470 V-590") + area("M0 -590 L124 -550 L0 -510z") + area(box({-80, -350, 160, 200})) +
           area(polygon({{-110, -340}, {0, -486}, {110, -340}}, 10)) + area(circle({0, -280}, 32)) +
           area(box({-150, -210, 300, 210})) + paired(tower.at(190, 0)) + area("M-62 0 V-90 A62 62 0 0 1 62 -90 V0z");
}

Sketch crab()
{
    // The wedge that opens the claw has its point at the circle's centre and its far side more
    // than 66 away, so it cuts right through the rim. Uniting claw and arm below avoids a line at
    // the wrist.
    const Path claw = subtract(circle({190, -150}, 66), polygon({{190, -150}, {170, -240}, {250, -220}}));
    return paired(area(thicken(svg("M90 30 Q180 30 196 90"), 36)) + area(thicken(svg("M60 56 Q124 70 128 122"), 36)) +
                  area(unite(thicken(svg("M100 -20 Q190 -30 190 -110"), 40), claw)) + line("M46 -70 V-110") +
                  area(circle({48, -132}, 36)) + eye(48, -130, 15)) +
           area(ellipse({}, 142, 92)) + line("M-52 0 Q0 56 52 0");
}

} // namespace

Sketch giraffeAtNoon()
{
    return sky() + sun().at(970, 140, 0.9) + cloud().at(660, 140, 0.85) + hill(600, 560) + acacia().at(910, 690) +
           hill(740, 770, 30) + giraffe().at(520, 820, 1.06) + tulip().at(140, 820) + tuft().at(880, 830) +
           tuft().at(1010, 810);
}

Sketch hedgehogWithApples()
{
    return sky() + cloud().at(560, 110, 0.9) + hill(540, 500) + appleTree().at(190, 580, 1.05) +
           leaf().at(800, 150, 1, -30) + leaf().at(1000, 110, 0.9, 40) + hedgehog().at(600, 620) +
           apple().at(700, 370, 1.1, 12) + toadstool().at(1010, 520, 0.9) + apple().at(130, 770, 0.95, -10) +
           leaf().at(1010, 810, 0.9, -15);
}

Sketch circusSeal()
{
    Sketch scene = sky() + flatGround(700) + curtain() + curtain().flipped().at(sheetSize.width, 0);
    scene += twinkle().at(330, 200) + twinkle().at(760, 150, 1, 15) + twinkle().at(800, 320, 0.85, -10);
    // The three are stacked by numbers that depend on each other. The drum's rim tops out at 690 -
    // 20 = 670, where the seal rests at 672. The seal's head peaks near 672 - 405 = 267, and the
    // ball's lowest point is 162 + 104 = 266. Moving one means moving the others.
    return scene + drum().at(560, 690) + seal().at(540, 672) + ball().at(520, 162, 1, 25);
}

Sketch mouseAndCheese()
{
    const Sketch window =
        area(box({-150, -120, 300, 240}, 20)) + area(box({-112, -84, 112, 168})) + area(box({0, -84, 112, 168}));
    return sky() + window.at(850, 170) + area(box({-40, 570, 1200, 80})) + flatGround(650) +
           area("M30 650 V520 A84 84 0 0 1 198 520 V650z") + area(ellipse({590, 780}, 470, 72)) +
           cheese().at(820, 780) + mouse().at(380, 780, 1.08);
}

Sketch crabAndSandcastle()
{
    // The handle ends at y = -130, behind the rim, which is added last and spans -150 to -104.
    const Sketch bucket = line("M-70 -130 C-70 -240 70 -240 70 -130") +
                          area(polygon({{-76, -130}, {76, -130}, {56, 0}, {-56, 0}}, 10)) +
                          area(box({-88, -150, 176, 46}, 22));
    return sky() + sun().at(150, 150, 0.9) + cloud().at(440, 130, 0.85) + water(400) + hill(570, 540, 30) +
           sandcastle().at(760, 680) + crab().at(290, 700, 0.98) + bucket.at(1000, 850, 0.85) +
           area(star({660, 790}, 70, 38, 5, 12));
}

} // namespace studio::coloring::crayons
