/*
 * Draws nine of the pages to colour. The helpers in the unnamed namespace build an animal or prop
 * around an origin of its own, with y growing downwards, and the page functions below place them
 * with at(x, y, scale, degrees). A sum is a stack: later terms cover earlier ones, so a page runs
 * from sky to foreground, and many joints are hidden by adding the limb before the body. Because
 * saved strokes know a part by its number, a term added, dropped or moved inside a sum can send
 * old strokes to the wrong shape.
 */
#include "studio/coloring/pages/Scenes.h"

namespace studio::coloring::pages {
namespace {

Sketch cow()
{
    const Path body = box({-190, -130, 430, 270}, 125), skull = ellipse({}, 122, 125);
    const Sketch leg = area(box({-36, 0, 72, 180}, 16)) + area(box({-40, 138, 80, 56}, 16));
    const Sketch head = paired(area("M44 -104 Q70 -150 66 -190 Q128 -160 98 -70z") +
                               area("M96 -64 Q170 -110 214 -56 Q170 14 104 -12z")) +
                        area(skull) + marking(circle({74, -50}, 80), skull) + eye(-46, -22) + eye(46, -22) +
                        area(ellipse({0, 82}, 136, 76)) + paired(inked(ellipse({48, 58}, 10, 14))) +
                        line("M-48 104 Q0 136 48 104");
    // The patches overshoot the body and marking() crops them to it: the body spans y -130 to 140,
    // while the blobs reach -160 and 170. Tail and legs come first so that the body covers their
    // upper ends, and the second pair of legs stands 26 lower, which makes it look nearer.
    return line("M232 -50 Q290 -40 290 40") + area("M290 30 C350 80 320 120 290 134 C260 120 232 80 290 30z") +
           leg.at(-66, 44) + leg.at(112, 44) + leg.at(-126, 70) + leg.at(172, 70) + area(body) +
           marking(blob({{40, -160}, {170, -150}, {176, -50}, {100, -14}, {44, -60}}), body) +
           marking(blob({{-30, 50}, {40, 28}, {92, 80}, {70, 170}, {-40, 160}}), body) + area(circle({176, 44}, 34)) +
           head.at(-170, -130);
}

Sketch barn()
{
    return area("M-120 0 V-170 L0 -270 L120 -170 V0z") +
           area(thicken(polyline({{-136, -160}, {0, -276}, {136, -160}}), 46)) + area(box({-58, -120, 116, 120})) +
           line("M-58 -120 L58 0 M58 -120 L-58 0") + area(circle({0, -176}, 28));
}

Sketch duck()
{
    return area("M-150 -40 C-60 -80 90 -30 150 -60 Q200 -84 226 -124 C290 20 220 170 20 170 C-170 170 -230 50 -150 "
                "-40z") +
           area("M-30 30 C20 -24 110 10 170 -6 C170 110 0 150 -30 30z") +
           area("M-200 -176 Q-250 -160 -306 -180 C-316 -90 -240 -76 -190 -96z") + area(circle({-110, -150}, 118)) +
           eye(-146, -172, 19) + area(circle({-104, -108}, 27)) +
           line("M-110 -268 q-4 -30 -26 -40 M-104 -268 q10 -30 34 -34");
}

Sketch duckling()
{
    return area("M-50 -10 Q30 -10 84 -46 C110 40 60 70 0 70 C-70 70 -84 20 -50 -10z") +
           area("M-80 -74 L-140 -62 Q-130 -20 -74 -30z") + area(circle({-40, -56}, 52)) + eye(-52, -64, 9) +
           line("M-6 22 q26 26 54 -4");
}

Sketch bulrush()
{
    return line("M0 0 V-330") + area(box({-27, -300, 54, 130}, 27)) + area("M0 0 Q0 -130 84 -190 Q84 -60 0 0z");
}

Sketch elephant()
{
    const Sketch leg = area(box({-54, 0, 108, 200}, 30)) + line("M-34 198 q14 -40 32 0 q16 -40 32 0");
    const Path body = ellipse({60, 0}, 230, 175);
    // Head and trunk are united into one path, so they colour as one area with no line where the
    // trunk begins.
    const Path head = unite(circle({-150, -90}, 145), thicken(svg("M-240 -50 C-340 10 -400 -50 -390 -170"), 76));
    return line("M284 -20 q50 10 50 80") + inked(ellipse({334, 72}, 14, 24)) + leg.at(20, 50) + leg.at(130, 50) +
           leg.at(-74, 70) + leg.at(212, 70) + area(body) + marking(box({50, -200, 160, 210}, 44), body) +
           area(star({130, -70}, 52, 28, 5, 6)) + area(head) +
           area("M-116 -190 C-30 -280 90 -200 66 -80 C50 30 -40 70 -100 0 Q-130 -90 -116 -190z") +
           area(ellipse({-26, -104}, 50, 76)) + eye(-200, -112, 19) + line("M-216 -6 q36 30 66 -6");
}

Sketch drop()
{
    return area("M0 46 C-52 -10 -34 -46 0 -46 C34 -46 52 -10 0 46z");
}

Sketch dinosaur()
{
    const Path body =
        svg("M-170 -250 C-300 -230 -330 -390 -200 -410 C-90 -424 -50 -350 -50 -250 C-50 -170 -30 -130 40 -130 "
            "C200 -136 230 -10 300 0 Q360 4 400 -50 C410 90 300 130 230 120 V220 Q182 240 134 220 V150 "
            "Q60 164 -10 150 V220 Q-58 240 -106 220 V110 C-190 40 -176 -120 -170 -250z");
    const Sketch plate = area("M-46 30 Q-36 -50 0 -66 Q36 -50 46 30z");
    // The plates go in first so that the body covers their bases. Their turn follows the outline:
    // 80 degrees makes a plate stick out sideways from the neck, 4 leaves it nearly upright on the
    // back, and 32 and 44 lean it along the falling tail.
    return plate.at(-56, -310, 0.9, 80) + plate.at(-48, -210, 0.95, 78) + plate.at(50, -130, 1.1, 4) +
           plate.at(150, -104, 1.1, 32) + plate.at(232, -36, 1, 44) + area(body) + area(circle({40, -40}, 40)) +
           area(circle({140, 14}, 32)) + area(circle({46, 66}, 29)) + area(circle({-70, -10}, 30)) +
           eye(-176, -350, 17) + inked(circle({-256, -334}, 6)) + line("M-236 -288 q46 22 84 -10");
}

Sketch volcano()
{
    const Path cone = svg("M-230 0 Q-110 -130 -62 -290 Q0 -270 62 -290 Q110 -130 230 0z");
    // Only the wavy lower edge shows as drawn. The top at -320 lies above the rim at -290 and the
    // sides overshoot too, so marking() trims them to the cone.
    return cloud().at(10, -370, 0.8) + area(cone) +
           marking(svg("M-140 -320 V-200 Q-70 -150 -50 -200 Q0 -110 40 -196 Q80 -150 140 -200 V-320z"), cone);
}

Sketch paws()
{
    return paired(area(ellipse({56, 0}, 54, 36)) + line("M42 34 v-22 M72 34 v-22"));
}

// Shared by cat() and dog(), with the origin at the feet and the top at -330. A head has to
// overlap that top: with a radius of 146, the cat's at -440 reaches down to -294 and the dog's at
// -450 to -304. If the top moves, both heads must move.
Sketch sittingBody()
{
    return paired(area(ellipse({130, -70}, 74, 84))) +
           area("M-84 -330 C-160 -220 -160 0 -90 4 H90 C160 0 160 -220 84 -330z") + area(ellipse({0, -150}, 70, 96)) +
           paws().at(0, -6);
}

Sketch cat()
{
    const Path tail = thicken(svg("M150 -40 C300 -40 230 -210 310 -270"), 66), head = ellipse({}, 182, 146);
    const Sketch front = paired(area(polygon({{40, -120}, {176, -240}, {176, -30}}, 18))) + area(head) +
                         marking(polygon({{-48, -160}, {48, -160}, {0, -58}}, 12), head) + eye(-72, -10, 22) +
                         eye(72, -10, 22) + inked(polygon({{-22, 26}, {22, 26}, {0, 54}}, 6)) +
                         paired(line("M0 50 q4 40 48 22 M120 36 l100 -14 M120 64 l94 22"));
    return area(tail) + marking(circle({320, -280}, 96), tail) + sittingBody() + front.at(0, -440) +
           paired(area(polygon({{0, 0}, {104, -64}, {96, 50}}, 12))).at(0, -276) + area(circle({0, -272}, 27));
}

Sketch yarn()
{
    return line("M60 62 C120 110 170 50 220 76") + area(circle({}, 86)) +
           line("M-76 -38 Q0 -30 62 58 M-44 -73 Q36 -56 83 20 M-84 14 Q-46 16 -12 -14 M-58 62 Q-10 50 22 14");
}

// The view is laid over the pane without being cropped, so the caller must keep it inside x -108
// to 108 and y -98 to 122. The sill, added last, covers the pane from 110 down.
Sketch window(const Sketch& view)
{
    return area(box({-150, -140, 300, 280}, 22)) + area(box({-108, -98, 216, 220}, 10)) + view +
           area(box({-176, 110, 352, 52}, 16));
}

Sketch dog()
{
    const Path head = ellipse({}, 160, 146);
    const Sketch front = area(head) + marking(circle({66, -34}, 58), head) + eye(-62, -30, 20) + eye(62, -30, 20) +
                         area("M-36 84 V130 C-36 180 36 180 36 130 V84z") +
                         area("M0 8 C120 0 120 120 36 112 Q8 110 0 90 Q-8 110 -36 112 C-120 120 -120 0 0 8z") +
                         inked(ellipse({0, 36}, 32, 22)) + line("M0 50 V90") +
                         paired(area("M96 -124 C200 -150 260 0 220 70 C180 120 130 60 134 -10 Q134 -80 96 -124z"));
    return area("M160 -60 C270 -60 300 -160 280 -240 C240 -170 210 -150 160 -140z") + sittingBody() +
           area(box({-112, -320, 224, 70}, 30)) + area(circle({0, -232}, 30)) + front.at(0, -450);
}

Sketch kennel()
{
    return area("M-150 0 V-220 L0 -340 L150 -220 V0z") +
           area(thicken(polyline({{-172, -206}, {0, -346}, {172, -206}}), 54)) +
           area("M-74 0 V-110 C-74 -210 74 -210 74 -110 V0z") + area(heart({0, -240}, 72));
}

Sketch bone()
{
    // Merging the five shapes leaves one outline and one area; as separate areas the knobs would
    // show their edges across the shaft.
    return area(merged({box({-76, -26, 152, 52}), circle({-82, -24}, 31), circle({-82, 24}, 31), circle({82, -24}, 31),
                        circle({82, 24}, 31)}));
}

Sketch owl()
{
    const Sketch feather = line("M-24 0 q24 34 48 0");
    return area("M-170 -290 Q-110 -250 -70 -246 Q0 -262 70 -246 Q110 -250 170 -290 Q186 -220 176 -170 "
                "C250 60 180 230 0 230 C-180 230 -250 60 -176 -170 Q-186 -220 -170 -290z") +
           area(ellipse({0, 100}, 116, 118)) + feather.at(-34, 60) + feather.at(34, 60) + feather.at(0, 112) +
           feather.at(0, 162) + paired(area("M176 -50 C280 20 270 130 220 190 C140 140 110 30 176 -50z")) +
           paired(area(circle({82, -120}, 80))) + eye(-74, -118, 32) + eye(74, -118, 32) +
           area(polygon({{-40, -62}, {40, -62}, {0, 12}}, 12)) +
           paired(area(box({26, 206, 90, 58}, 28)) + line("M56 262 v-22 M86 262 v-22"));
}

Sketch butterfly()
{
    const Sketch wings = area("M20 10 C200 -20 300 110 240 200 C170 280 30 200 20 10z") + area(heart({150, 122}, 104)) +
                         area("M20 20 C30 -200 220 -310 310 -220 C390 -120 270 40 20 20z") +
                         area(circle({214, -134}, 68)) + area(circle({214, -134}, 29)) + area(circle({104, -46}, 29)) +
                         line("M20 -190 Q30 -260 70 -276") + inked(circle({74, -278}, 14));
    // Only the right wings are written out; paired() mirrors them about x 0. They start at x 20,
    // so the body, 42 wide on either side, hides the seam.
    return paired(wings) + area(box({-42, -100, 84, 300}, 42)) +
           line("M-42 0 q42 22 84 0 M-42 66 q42 22 84 0 M-42 130 q42 22 84 0") + area(circle({0, -130}, 72)) +
           face(56, 11).at(0, -140);
}

Sketch bee()
{
    const Path body = ellipse({}, 96, 68);
    return area(ellipse({0, -46}, 34, 52)).at(30, -44, 1, 26) + area(ellipse({0, -46}, 34, 52)).at(-6, -46, 1, -16) +
           inked(polygon({{90, -14}, {126, 0}, {90, 14}}, 3)) + area(body) + marking(box({-8, -80, 52, 160}), body) +
           eye(-54, -14, 10) + line("M-70 20 q16 16 34 2");
}

Sketch snail()
{
    const Sketch feeler = line("M0 0 q4 -50 26 -76") + area(circle({36, -100}, 30));
    // The feeler has to be mirrored about x 0 before the pair is moved: that puts the two at -238
    // and -190, either side of the face. The shell's four circles run from large to small, 196
    // down to 38, since a larger one added later would cover those inside it.
    return paired(feeler.at(24, 0)).at(-214, -350) +
           area("M-310 -270 C-310 -390 -120 -390 -120 -270 L0 -200 L200 -110 Q260 -50 330 -30 Q330 0 280 0 H-160 "
                "C-300 0 -310 -140 -310 -270z") +
           face(80, 16).at(-214, -270) + area(circle({70, -250}, 196)) + area(circle({84, -232}, 140)) +
           area(circle({76, -216}, 88)) + area(circle({86, -210}, 38));
}

} // namespace

Sketch cowInTheField()
{
    return sky() + sun().at(138, 134, 0.8) + cloud().at(600, 120) + hill(510, 480, 24) + barn().at(940, 520, 0.95) +
           hill(680, 670, 40) + cow().at(510, 560) + flower().at(980, 830) + tulip().at(130, 830) + tuft().at(850, 830);
}

Sketch duckPond()
{
    // The bulrushes stand at 600 and water(550) comes after them, so the water covers their feet.
    // Flipping before at() turns a plant about its own stalk and leaves its place on the page
    // alone.
    return sky() + sun().at(960, 150, 0.9) + cloud().at(640, 120, 0.9) + hill(470, 470, 14) +
           bulrush().flipped().at(110, 600, 0.9) + bulrush().at(1000, 600, 0.85) + water(550) +
           duck().at(490, 490, 1.05) + duckling().at(920, 760, 1.05) + duckling().at(620, 794, 0.95) +
           area("M0 0 L96 -24 C130 70 -120 80 -116 0 C-116 -50 0 -66 56 -50z").at(200, 780);
}

Sketch elephantBath()
{
    // The trunk's tip lands at (510 - 390, 550 - 170) = (120, 380), and the drops fan out above
    // it. Negative turns lean a drop to the left and positive ones to the right, so the lower
    // points aim back at the trunk. If the elephant moves, the drops must follow.
    return sky() + sun().at(580, 140, 0.82) + hill(520, 490, 50) + palm().at(900, 590, 0.9) + hill(720, 720, 30) +
           elephant().at(510, 550) + drop().at(146, 270) + drop().at(62, 270, 0.85, -30) +
           drop().at(234, 276, 0.9, 36) + drop().at(120, 140, 0.9, -14) + drop().at(222, 140, 0.9, 18) +
           flower().at(130, 830) + tuft().at(990, 820);
}

Sketch dinosaurValley()
{
    // The crack is written in page coordinates and does not move with the egg. It runs from x 902
    // to 1035, edge to edge of a shell centred on 970 and about 67 wide on either side at that
    // height, so both must be moved together.
    return sky() + sun().at(600, 140, 0.8) + volcano().at(880, 560, 1.1) + hill(600, 520, 40) + hill(740, 720, 30) +
           dinosaur().at(410, 570, 1.05) + area("M0 0 C-110 0 -70 -170 0 -170 C70 -170 110 0 0 0z").at(970, 830) +
           line("M902 748 l27 -22 l28 28 l28 -28 l28 28 l22 -18") + tuft().at(110, 810) + tuft().at(790, 830);
}

Sketch catWithYarn()
{
    const Sketch picture = area(box({-96, -96, 192, 192}, 16)) + area(heart({0, 4}, 124));
    return sky() + flatGround(620) + window(cloud().at(0, 0, 0.7)).at(930, 180, 0.88) + picture.at(150, 190, 1, -6) +
           area(ellipse({560, 750}, 490, 100)) + cat().at(520, 760) + yarn().at(150, 730, 0.95) +
           (area("M-90 -70 H90 L112 0 H-112z") + line("M-34 -34 q30 -26 56 0 q-26 26 -56 0 M22 -34 l18 -12 v24z"))
               .at(850, 796);
}

Sketch dogAndKennel()
{
    // The ball's circle is written twice, as the area and as the outline that crops its patch; the
    // two have to stay equal or the patch would no longer fit the ball.
    return sky() + sun().at(960, 150, 0.9) + cloud().at(680, 110, 0.8) + hill(620, 610, 40) + kennel().at(890, 670) +
           dog().at(360, 790, 1.05) + bone().at(760, 780, 1, -12) + area(circle({990, 776}, 66)) +
           marking(circle({930, 716}, 84), circle({990, 776}, 66)) + tuft().at(80, 800);
}

Sketch owlAtNight()
{
    const Sketch leaf = area("M0 0 Q10 -90 110 -96 Q104 0 0 0z");
    // The leaves start between y 650 and 700, inside the branch, which is added after them and
    // hides their ends. The owl follows the branch: its feet span 425 + 206 * 1.04 = 639 to 425 +
    // 264 * 1.04 = 700, across the branch's upper edge at about 659.
    return sky() + moon().at(950, 170, 1.1) + twinkle().at(270, 110) + twinkle().at(1020, 410, 0.9, 20) +
           twinkle().at(550, 70, 0.7, -14) + twinkle().at(210, 400, 0.85, 10) + hill(840, 770, 20) + leaf.at(880, 650) +
           leaf.at(850, 700, 1, 80) + leaf.at(980, 660, 0.8, 36) +
           area("M-40 -40 H110 Q90 300 116 620 Q500 690 990 636 Q1010 660 990 684 Q500 770 124 730 Q130 830 170 920 "
                "H-40z") +
           line("M50 180 q-10 60 0 120 M60 500 q-10 50 0 100") + owl().at(550, 425, 1.04);
}

Sketch butterflyGarden()
{
    return sky() + sun().at(970, 150, 0.88) + hill(730, 700, 40) + butterfly().at(440, 350, 1.08, -8) +
           bee().at(950, 450) + flower().at(130, 850, 1.1) + tulip().at(380, 850) + tulip().at(700, 850) +
           flower().at(950, 850, 1.15) + tuft().at(540, 820);
}

Sketch snailAndToadstools()
{
    return sky() + cloud().at(520, 120) + sun().at(150, 145, 0.86) + hill(600, 540, 50) +
           appleTree().at(900, 580, 1.05) + hill(700, 680, 30) + snail().at(400, 800) + toadstool().at(960, 830, 1.15) +
           tuft().at(790, 840);
}

} // namespace studio::coloring::pages
