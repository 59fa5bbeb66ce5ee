/*
 * Builds the other five crayon pictures from machines, houses and tea things. As with the
 * creatures, unnamed helpers draw one thing around its own origin, and the scene functions place
 * and stack them from back to front. Many joints depend on that stacking: a part runs a little way
 * under its neighbour, and the neighbour, added later, hides the end. Repeated parts such as
 * teeth, rungs, rollers, sails and flags come from loops with fixed spacing.
 */
#include "studio/coloring/crayons/Pictures.h"

namespace studio::coloring::crayons {
namespace {

Sketch cog()
{
    std::vector<Path> shapes{circle({}, 76)};
    // Each bar is 212 long and crosses the whole disc, so it makes two teeth: four bars at 0, 45,
    // 90 and 135 degrees give eight. They stick out 106 - 76 = 30 beyond the disc, and merging
    // them removes the lines inside.
    for (int tooth = 0; tooth < 4; ++tooth)
        shapes.push_back(box({-106, -22, 212, 44}, 8).transformed(Matrix::placing({}, 1, 1, 45 * tooth)));
    return area(merged(shapes)) + area(circle({}, 33));
}

Sketch robot()
{
    // The slot starts at y = -70, above the circle's top at -58, so the claw is open upwards. The
    // lowered hand uses the same claw turned by 180 degrees.
    const Sketch claw = area(subtract(circle({}, 58), box({-20, -70, 40, 70}, 18)));
    return line("M0 -620 V-680") + area(circle({0, -706}, 32)) +
           area(thicken(svg("M-140 -330 Q-280 -330 -280 -450"), 58)) + claw.at(-280, -490) +
           area(thicken(svg("M140 -330 Q270 -330 270 -230"), 58)) + claw.at(270, -186, 1, 180) +
           paired(area(box({36, -150, 76, 110})) + area("M20 0 V-20 C20 -96 170 -96 170 -20 V0z") +
                  area(box({120, -570, 76, 96}, 22))) +
           area(box({-50, -430, 100, 60})) + area(box({-160, -386, 320, 250}, 40)) +
           area(box({-110, -350, 220, 176}, 24)) + area(heart({0, -260}, 130)) + area(box({-146, -626, 292, 206}, 50)) +
           paired(area(circle({62, -548}, 43)) + eye(62, -548, 16)) + line("M-56 -478 Q0 -432 56 -478");
}

Sketch engine()
{
    Sketch ladder = area(box({-250, -44, 500, 88}, 12));
    // Rungs stand at -168, -84, 0, 84 and 168. The 84.0 keeps the coordinate floating-point, since
    // an int variable inside the braces would be a narrowing conversion.
    for (int rung = -2; rung <= 2; ++rung)
        ladder += line(polyline({{rung * 84.0, -44}, {rung * 84.0, 44}}));
    const Path body = svg("M-400 -60 V-290 Q-400 -320 -370 -320 H110 V-380 Q110 -410 140 -410 H280 Q310 -410 324 -380 "
                          "L400 -240 V-60z");
    return area("M170 -400 C170 -510 270 -510 270 -400z") +
           line("M220 -506 v-36 M160 -484 l-26 -26 M280 -484 l26 -26") + area(box({-340, -390, 110, 80}, 12)) +
           ladder.at(-160, -430, 1, -10) + area(body) + marking(box({-420, -170, 840, 58}), body) +
           line("M110 -320 V-170") + area(polygon({{150, -370}, {282, -370}, {350, -236}, {150, -236}}, 16)) +
           wheel(62).at(-290, -246) + area(box({-180, -288, 230, 86}, 16)) + area(box({-424, -86, 848, 52}, 26)) +
           wheel(92).at(-230, -40) + wheel(92).at(230, -40);
}

// Stands on y = 0 and grows upwards, with roof and windows measured from the top of the wall. For
// a height of 440 the wall ends at -440, the roof starts 4 lower at -436 to leave no gap, and its
// peak is at -550. The windows end 112 below the top, so a lower wall could not hold them.
Sketch townHouse(double height)
{
    return area(box({-110, -height, 220, height})) +
           area(polygon({{-136, 4 - height}, {0, -110 - height}, {136, 4 - height}}, 8)) +
           paired(area(box({16, 36 - height, 66, 76}, 10)));
}

Sketch excavator()
{
    Sketch sketch =
        area(thicken(svg("M-60 -250 L-270 -500"), 76)) + area(thicken(svg("M-270 -500 L-440 -330"), 62)) +
        wheel(52).at(-270, -500) +
        area("M-410 -360 C-600 -360 -590 -130 -440 -140 L-340 -160 L-380 -196 "
             "L-330 -226 L-380 -256z") +
        area(box({210, -400, 56, 120}, 14)) + area(box({-70, -170, 300, 60})) + area(box({-130, -300, 450, 150}, 34)) +
        area(polygon({{-90, -290}, {-60, -510}, {160, -510}, {160, -290}}, 26)) +
        area(polygon({{-44, -330}, {-24, -472}, {122, -472}, {122, -330}}, 16)) + face(64, 12).at(48, -412) +
        line("M200 -256 h80 M200 -226 h80 M200 -196 h80") + area(box({-190, -130, 540, 140}, 70));
    // The rollers sit at x = -116, 15, 146 and 277, centred in the track, which runs from -190 to
    // 350.
    for (int roller = 0; roller < 4; ++roller)
        sketch += area(circle({-116 + 131.0 * roller, -60}, 43));
    return sketch;
}

Sketch mill()
{
    Sketch sketch = area("M-160 0 L-100 -400 H100 L160 0z") + area("M-122 -390 C-122 -580 122 -580 122 -390z") +
                    area("M-52 0 V-90 A52 52 0 0 1 52 -90 V0z") + area(circle({0, -220}, 38));
    const Sketch sail = line("M0 0 H100") + area(box({80, -14, 120, 104}, 6)) + area(box({200, -14, 120, 104}, 6));
    // A sail is drawn pointing right from the origin, so turning it swings it around the hub. The
    // angles are 30, 120, 210 and 300, and the hub added last hides where the four arms meet.
    for (int quarter = 0; quarter < 4; ++quarter)
        sketch += sail.at(0, -440, 1, 30 + 90 * quarter);
    return sketch + area(circle({0, -440}, 40));
}

Sketch teapot()
{
    // The icing is larger than the pot at the top and sides. Being a marking bound to this path,
    // it shows only its wavy lower edge inside the pot.
    const Path pot = ellipse({0, -170}, 210, 176);
    return area(thicken(svg("M-170 -260 C-350 -300 -340 -70 -170 -90"), 52)) +
           area("M170 -210 Q250 -200 262 -330 H336 Q330 -80 160 -70z") + area(circle({0, -420}, 36)) +
           area("M-116 -310 C-100 -430 100 -430 116 -310z") + area(box({-120, -40, 240, 56}, 20)) + area(pot) +
           marking(
               svg("M-240 -400 H240 V-280 Q200 -220 150 -270 Q100 -210 50 -270 Q0 -210 -50 -270 Q-100 -210 -150 -270 "
                   "Q-200 -220 -240 -280z"),
               pot) +
           face(130, 21).at(0, -160) + paired(area(circle({130, -112}, 31))) +
           line("M290 -366 q-30 -30 0 -60 t0 -60 M336 -376 q-24 -24 0 -48 t0 -48");
}

Sketch cup()
{
    return area(ellipse({}, 136, 32)) + area(subtract(circle({100, -84}, 58), circle({100, -84}, 24))) +
           area("M-100 -156 H100 C104 30 -104 30 -100 -156z") + area(heart({0, -90}, 84));
}

Sketch bun()
{
    return area(ellipse({}, 124, 30)) + area(box({-88, -116, 176, 112}, 14)) +
           area("M-96 -90 C-110 -190 110 -190 96 -90 Q64 -50 32 -84 Q0 -48 -32 -84 Q-64 -50 -96 -90z") +
           area(circle({0, -184}, 30));
}

} // namespace

Sketch friendlyRobot()
{
    // Blocks stand on their base and are 140 high, so one placed at 820 carries the next at 680.
    // The pictures on them sit near the middle of the face, as the circle does at 680 - 70 = 610.
    const Sketch block = area(box({-70, -140, 140, 140}, 12));
    return sky() + flatGround(700) + cog().at(960, 160) + cog().at(130, 130, 0.85, 20) + twinkle().at(990, 380, 0.9) +
           robot().at(560, 820, 1.06) + block.at(150, 820) + area(star({150, 754}, 54, 28, 5, 5)) + block.at(170, 680) +
           area(circle({170, 610}, 40)) + block.at(1000, 840) + area(heart({1000, 772}, 90));
}

Sketch fireEngine()
{
    return sky() + sun().at(560, 120, 0.75) + townHouse(440).at(150, 620) + townHouse(480).at(980, 620) +
           flatGround(610) + flatGround(690) + engine().at(560, 760, 1.02);
}

Sketch digger()
{
    const Path cone = polygon({{-62, 0}, {0, -190}, {62, 0}}, 12);
    // The cone's parts are added inside parentheses so that at() moves them together; without
    // these it would move only the base.
    return sky() + sun().at(970, 140, 0.85) + cloud().at(170, 120, 0.9) + cloud().at(660, 110, 0.8) +
           hill(600, 570, 40) + flatGround(730) + area("M-20 810 C40 620 250 590 380 810z") +
           area(ellipse({130, 756}, 44, 32)) + area(ellipse({240, 740}, 38, 30)) + excavator().at(630, 790) +
           (area(cone) + marking(box({-70, -116, 140, 56}), cone) + area(box({-80, -10, 160, 36}, 12)))
               .at(1030, 830, 0.9);
}

Sketch windmill()
{
    return sky() + sun().at(970, 140, 0.9) + cloud().at(930, 380, 0.9) + hill(640, 560) + mill().at(420, 760, 0.98) +
           hill(800, 730, 30) + tulip().at(110, 850) + tulip().at(720, 850, 1.05) + flower().at(870, 840) +
           tulip().at(1020, 850, 1.05);
}

Sketch teaParty()
{
    Sketch scene = sky();
    for (int flag = 0; flag < 6; ++flag)
        scene += area(polygon({{-84, -20}, {84, -20}, {0, 130}}, 8)).at(100 + 184 * flag, 0);
    // The hem is eight scallops of 150, which add up to the cloth's width of 1200 and lead back to
    // x = -40. Changing the width means changing their number or size.
    scene += flatGround(720) + area("M-40 560 H1160 V800 q-75 90 -150 0 q-75 90 -150 0 q-75 90 -150 0 q-75 90 -150 0 "
                                    "q-75 90 -150 0 q-75 90 -150 0 q-75 90 -150 0 q-75 90 -150 0z");
    return scene + teapot().at(500, 660, 1.04) + cup().at(930, 720) + bun().at(160, 750);
}

} // namespace studio::coloring::crayons
