/*
 * Draws five of the pages in two stages: the helpers build vehicles, figures and props around
 * their own origins, and the page functions stack them from the sky forwards. Later terms in a sum
 * cover earlier ones, so parts are fitted together by overlap as well as by position, and some
 * helpers' measurements are tied to numbers in the page that places them.
 */
#include "studio/coloring/pages/Scenes.h"

namespace studio::coloring::pages {
namespace {

Sketch rocket()
{
    const Path hull = svg("M0 -370 C170 -230 170 40 104 190 H-104 C-170 40 -170 -230 0 -370z");
    // The flames start at y 230, behind a nozzle that ends at 244, and the fins at x 120, behind
    // the wider hull, so both come before what covers them. The hull then crops the nose cap and
    // the band, which are cut wider than it.
    return area("M-76 230 C-130 330 -40 380 0 450 C40 380 130 330 76 230z") +
           area("M-36 230 Q-56 310 0 360 Q56 310 36 230z") + area(box({-84, 170, 168, 74}, 16)) +
           paired(area("M120 0 C230 50 250 170 230 270 Q170 190 96 170z")) + area(hull) +
           marking(ellipse({0, -380}, 240, 176), hull) + marking(box({-160, 60, 320, 62}), hull) +
           area(circle({0, -72}, 96)) + area(circle({0, -72}, 58)) + face(46, 9).at(0, -82);
}

Sketch planet()
{
    const Path globe = circle({}, 100);
    const Path ring = subtract(ellipse({}, 186, 68), ellipse({0, -12}, 126, 32));
    // The ring loses the part that crosses the globe above y -10, so it seems to pass behind there
    // and in front below, where it is laid over the globe.
    return area(globe) + area(subtract(ring, intersect(globe, box({-110, -110, 220, 100}))));
}

Sketch engine()
{
    // The wheels share one ground line: -12 + 62, -52 + 102 and, in wagon(), -6 + 56 all give 50.
    // steamTrain() relies on it.
    return area("M-206 -250 L-230 -380 H-110 L-134 -250z") + area(box({-248, -424, 156, 54}, 22)) +
           area(circle({-20, -270}, 46)) + area(circle({-290, -180}, 44)) + area(box({-286, -270, 380, 190}, 50)) +
           area(box({-120, -270, 64, 190})) + area(box({60, -400, 230, 330}, 12)) +
           area(box({104, -348, 142, 122}, 26)) + face(56, 10).at(175, -298) + area(box({30, -446, 290, 58}, 26)) +
           area(polygon({{-270, -100}, {-370, 20}, {-250, 20}}, 10)) + area(box({-290, -104, 600, 62}, 18)) +
           wheel(62).at(-176, -12) + wheel(62).at(-34, -12) + wheel(102).at(172, -52);
}

Sketch wagon()
{
    return line("M-200 -70 H-110") + area(circle({-44, -220}, 58)) + area(star({56, -236}, 78, 42, 5, 9)) +
           area(box({-126, -200, 252, 160}, 20)) + area(heart({0, -128}, 92)) + wheel(56).at(-66, -6) +
           wheel(56).at(66, -6);
}

Sketch rainbow()
{
    Sketch bands;
    // Each radius is the one before less 56, the width of a band, so the rings touch without gaps:
    // 470 - 56 = 414. The box keeps the half above y 0.
    for (const double radius : {470.0, 414.0, 358.0, 302.0})
        bands += marking(subtract(circle({}, radius), circle({}, radius - 56)), box({-500, -500, 1000, 500}));
    return bands;
}

Sketch house()
{
    const Sketch window = area(box({-52, -52, 104, 104}, 14)) + line("M0 -52 V52 M-52 0 H52");
    // The chimney reaches down to -290, below the roof's slope, and is added first so that the
    // roof cuts it off at a slant.
    return area(box({96, -440, 70, 150}, 8)) + area(box({-210, -260, 420, 260}, 6)) +
           area(polygon({{0, -460}, {280, -240}, {-280, -240}}, 18)) + area(circle({0, -326}, 42)) +
           area("M-54 0 V-120 C-54 -196 54 -196 54 -120 V0z") + inked(circle({28, -74}, 8)) + window.at(-132, -140) +
           window.at(132, -140);
}

Sketch snowflake()
{
    Sketch flake;
    for (int arm = 0; arm < 6; ++arm)
        flake += line("M0 0 V-42 M-11 -36 L0 -24 L11 -36").at(0, 0, 1, arm * 60);
    return flake;
}

Sketch snowmanFigure()
{
    const Sketch arm = line("M120 -330 L250 -410") +
                       area(unite(ellipse({0, -20}, 40, 50), ellipse({-40, -6}, 24, 18))).at(260, -414, 1, 50);
    return paired(arm) + area(ellipse({0, -140}, 200, 160)) + area(ellipse({0, -310}, 150, 124)) +
           area(circle({-10, -290}, 27)) + area(circle({-10, -130}, 29)) + area(circle({0, -500}, 118)) +
           area("M46 -400 L66 -240 L136 -256 L110 -410z") + area(box({-126, -424, 252, 60}, 30)) + eye(-44, -530, 14) +
           eye(44, -530, 14) + line("M-54 -476 Q-20 -436 26 -452") +
           area("M0 -516 C-26 -510 -26 -470 0 -466 L140 -480z") +
           (area(box({-76, -130, 152, 130}, 16)) + area(box({-76, -70, 152, 60})) + area(box({-134, -22, 268, 48}, 24)))
               .at(-14, -600, 1, -8);
}

Sketch monster()
{
    const Path hat = polygon({{0, -150}, {72, 10}, {-72, 10}}, 10);
    return paired(area("M80 -470 Q150 -500 156 -580 Q224 -500 150 -410z") +
                  area(thicken(svg("M160 -250 Q250 -270 270 -360"), 68)) + area(ellipse({90, -8}, 76, 42))) +
           area("M0 -510 C150 -510 206 -330 206 -190 C206 -50 120 -16 0 -16 C-120 -16 -206 -50 -206 -190 "
                "C-206 -330 -150 -510 0 -510z") +
           area(ellipse({0, -110}, 106, 72)) + paired(area(circle({62, -380}, 52))) + eye(-54, -376, 22) +
           eye(54, -376, 22) + area("M-92 -296 Q0 -280 92 -296 C84 -176 -84 -176 -92 -296z") +
           line("M-44 -289 v26 h30 v-24 M14 -287 v24 h30 v-26") +
           (area(hat) + marking(box({-80, -92, 160, 50}), hat) + area(circle({0, -152}, 27))).at(0, -496);
}

Sketch cake()
{
    const Sketch candle =
        area(box({-22, -90, 44, 96}, 8)) + area("M0 -168 C44 -120 34 -90 0 -90 C-34 -90 -44 -120 0 -168z");
    const Path sponge = box({-170, -230, 340, 210}, 30);
    // Four scallops of 85 make up the sponge's width of 340, so a new width needs a new count or
    // size. The top edge at -240 is cropped at the sponge's -230.
    return candle.at(-96, -230) + candle.at(0, -230) + candle.at(96, -230) + area(sponge) +
           marking(svg("M-170 -240 V-160 q42 60 85 0 q42 60 85 0 q42 60 85 0 q42 60 85 0 V-240z"), sponge) +
           area(heart({0, -80}, 76)) + area(box({-210, -34, 420, 52}, 26));
}

Sketch balloon()
{
    return line("M0 90 C-20 130 20 150 0 200") + inked(polygon({{0, 80}, {14, 104}, {-14, 104}}, 3)) +
           area(ellipse({}, 72, 88)) + line(arc({0, -10}, 46, 200, 250));
}

} // namespace

Sketch rocketFlight()
{
    return sky() + area(circle({1000, 1000}, 380)) + area(ellipse({900, 760}, 56, 40)) +
           area(ellipse({1040, 720}, 40, 30)) + area(ellipse({1010, 826}, 46, 30)) + planet().at(220, 170, 1, -18) +
           moon().at(980, 420, 0.85) + twinkle().at(520, 90) + twinkle().at(1010, 130, 1.1, 14) +
           twinkle().at(110, 430, 1, -12) + twinkle().at(100, 780, 0.85) + rocket().at(570, 420, 1, 36);
}

Sketch steamTrain()
{
    // Engine and wagon stand at 720, which puts their wheels on the rail's top edge: 720 + 50 =
    // 770. The wagon's coupling starts at 920 - 200 = 720, just inside the engine's end at 420 +
    // 310 = 730, so the two x positions depend on each other.
    return sky() + sun().at(960, 150, 0.9) + hill(540, 470, 60) + cloud().at(330, 220, 0.6) +
           cloud().at(560, 130, 0.95) + flatGround(740) + area(box({-20, 770, 1160, 50})) + engine().at(420, 720) +
           wagon().at(920, 720);
}

Sketch rainbowHouse()
{
    // The clouds come after the rainbow because they cover its feet, which stand at y 530 from x
    // 90 to 314 and from 806 to 1030.
    return sky() + rainbow().at(560, 530) + sun().at(1000, 120, 0.72) + hill(690, 690, 30) + cloud().at(185, 520, 1.2) +
           cloud().flipped().at(935, 520, 1.2) + area("M506 740 Q490 830 420 920 H700 Q630 830 614 740z") +
           house().at(560, 750, 0.95) + flower().at(150, 856, 0.92) + tulip().at(960, 856, 0.95) + tuft().at(320, 830) +
           tuft().at(800, 830);
}

Sketch snowman()
{
    return sky() + cloud().at(190, 110) + cloud().flipped().at(930, 120) + hill(620, 580, 50) +
           pine().at(150, 740, 0.85) + pine().at(980, 730, 0.8) + hill(800, 790, 20) + snowmanFigure().at(560, 810) +
           snowflake().at(110, 270) + snowflake().at(1020, 280) + snowflake().at(330, 250, 0.9) +
           snowflake().at(760, 240, 0.9);
}

Sketch monsterBirthday()
{
    // The two uprights start at 720, and the cake's base, added after them, spans about 697 to
    // 748, so it hides their tops.
    return sky() + flatGround(640) + balloon().at(740, 118, 0.9, 10) + balloon().at(990, 122, 0.9, -10) +
           twinkle().at(100, 110, 1, -10) + twinkle().at(570, 110, 0.85, 14) + monster().at(330, 790) +
           area(box({690, 720, 52, 120}, 12)) + area(box({958, 720, 52, 120}, 12)) + cake().at(850, 730, 0.98);
}

} // namespace studio::coloring::pages
