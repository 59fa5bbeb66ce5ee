/*
 * Draws the ten scenes of the book as sums of coloured areas and lines. Each scene is laid from
 * back to front, with sky, sun and ground first and then the subject and the foreground, because a
 * later piece covers an earlier one. Pieces are drawn about an origin of their own and set in
 * place by at(), which takes a position, then a scale and an angle in degrees. The colours are
 * more than decoration: each one a scene uses becomes a number and a pot, and a palette holds
 * seven at most.
 */
#include "studio/coloring/numbers/Pictures.h"

namespace studio::coloring::numbers {

using namespace pages;

namespace {

Sketch blueSky()
{
    return sky().painted({azure});
}

/// Without a face, which would leave no room for the number.
Sketch plainSun(Color rays = orange)
{
    // The disc of 58 stays inside the star's inner radius of 76, so the rays hang together as one
    // ring-shaped region instead of eleven loose tips.
    return area(star({}, 112, 76, 11, 8), rays) + area(circle({}, 58), yellow);
}

Sketch daisy(Color petals, Color leaf = green)
{
    // The origin is the foot of the stem, so daisies are placed by where they stand. The stem ends
    // at -130, under the flower head about -180, which is drawn later and hides its end.
    return line("M0 0 V-130") + area("M0 -6 Q8 -76 80 -72 Q76 -2 0 -6z", leaf) +
           area(scalloped(58, 6, 32), petals).at(0, -180) + area(circle({0, -180}, 38), yellow);
}

Sketch roundEye(double x, double y, double radius)
{
    // The pupil is half as large as the ball and sits a little low: for a radius of 44 it is 22,
    // moved down by 3.5.
    return area(circle({x, y}, radius)) + eye(x, y + radius * 0.08, radius * 0.5);
}

Sketch limb(std::string_view middle, double width, Color color)
{
    // The path is only the middle of the limb. Thickening turns it into one closed shape that can
    // take a colour.
    return area(thicken(svg(middle), width), color);
}

/// Lies to the right of its stalk.
Sketch leaf(Color color)
{
    // The vein stops at 54 of the leaf's 240 units. Drawn to the tip, it would cut the leaf into
    // two.
    return area("M0 0 Q90 -110 240 0 Q90 110 0 0z", color) + line("M0 0 H54");
}

} // namespace

Sketch balloonRide()
{
    const Path envelope = svg("M0 -270 C350 -270 325 40 75 230 H-75 C-325 40 -350 -270 0 -270z");
    // A gore is the whole envelope narrowed about its middle, so all gores meet at the top and at
    // the mouth. Laid from wide to narrow, each leaves a strip of the one before on both sides:
    // red outside, then yellow, with blue in the middle.
    const auto gore = [&](double width, Color color) {
        return area(envelope.transformed(Matrix::scaling(width, 1)), color);
    };
    // The ropes come first so that both their ends are hidden: the red band from 216 to 258 covers
    // the upper ones at 240, and the basket's rim from 322 to 358 the lower ones at 340.
    const Sketch balloon = line("M-66 240 L-74 340 M66 240 L74 340 M0 240 V340") + gore(1, red) + gore(0.66, yellow) +
                           gore(0.25, blue) + area(box({-88, 216, 176, 42}, 20), red) +
                           area(polygon({{-92, 340}, {92, 340}, {74, 456}, {-74, 456}}, 18), brown) +
                           area(box({-104, 322, 208, 36}, 18), yellow);
    return blueSky() + plainSun(red).at(135, 135) + cloud().at(970, 120, 0.9) + cloud().at(150, 420, 0.85) +
           hill(640, 600, 60).painted({green}) + hill(760, 740, -30).painted({lime}) + balloon.at(540, 316, 0.98) +
           pine().painted({brown, green}).at(950, 830, 0.98) + daisy(red).at(170, 840, 0.95) + tuft().at(380, 840) +
           tuft().at(730, 846);
}

Sketch ladybirdOnALeaf()
{
    // The second area has the same lower edge as the first, but its upper edge is the midrib, so
    // the leaf falls into a green half and a lime half without a separate line.
    const Sketch bed = area("M-470 150 C-380 -190 240 -260 480 -20 C330 330 -240 380 -470 150z", green) +
                       area("M-470 150 Q0 140 480 -20 C330 330 -240 380 -470 150z", lime);
    const Sketch half = line("M170 -70 l70 -40 l24 -44 M200 30 l80 0 l34 26 M170 130 l66 40 l12 46");
    // The wing starts on the middle line at the top but ends at x 24 at the foot. Its mirror image
    // does the same, which leaves a wedge where the slate body shows through.
    const Sketch wing = area("M0 -160 C290 -180 290 220 24 230 Q0 120 0 -160z", red) +
                        area(circle({74, -70}, 40), slate) + area(circle({150, 40}, 40), slate) +
                        area(circle({76, 154}, 38), slate);
    const Sketch feeler = line("M40 -320 q10 -60 56 -66") + inked(circle({100, -386}, 15));
    // Legs and feelers come before the body and head, which hide their inner ends. The head comes
    // after the wings and covers their front edge.
    const Sketch bug = paired(half + feeler) + area(ellipse({0, 60}, 120, 160), slate) + paired(wing) +
                       area(ellipse({0, -230}, 150, 112), pink) + roundEye(-46, -252, 32) + roundEye(46, -252, 32) +
                       line(arc({0, -212}, 44, 30, 150));
    // A daisy's own stem ends at its origin, so the line from 520 to 640 makes this one longer.
    return blueSky() + plainSun(red).at(985, 130) + cloud().at(180, 110) + hill(780, 760, 20).painted({green}) +
           daisy(pink, lime).at(112, 520, 1.02) + line("M112 520 V640") + bed.at(560, 520) + bug.at(580, 480, 1.05, 8) +
           daisy(pink, lime).flipped().at(1010, 870, 0.95);
}

Sketch frogPrince()
{
    // Kept as a path because the belly is cut to it: the belly's ellipse reaches down to 42, but
    // the body ends at 20.
    const Path body = ellipse({0, -130}, 150, 150);
    const Sketch haunch =
        area(ellipse({}, 80, 124), lime).at(168, -104, 1, 24) + area(ellipse({170, 4}, 104, 44), lime);
    // The foot of the crown is at 0. Set at -416, it lies behind the top of the head at -432, so
    // the crown looks worn.
    const Sketch crown = area("M-62 0 L-78 -124 L-34 -86 L0 -140 L34 -86 L78 -124 L62 0z", yellow);
    // The head is merged with the two bumps that carry the eyes, so that no line crosses between
    // them and the whole takes one number. The eyes, of radius 44, lie well inside the bumps of
    // 70.
    const Sketch frog =
        paired(haunch) + area(body, lime) + marking(ellipse({0, -70}, 96, 112), body).painted({yellow}) +
        crown.at(0, -416) +
        area(merged({ellipse({0, -310}, 220, 122), circle({-128, -412}, 70), circle({128, -412}, 70)}), lime) +
        paired(roundEye(128, -414, 44) + area(circle({156, -296}, 24), pink)) +
        area("M-104 -322 Q0 -300 104 -322 C90 -190 -90 -190 -104 -322z", red);
    const Sketch petal = area("M0 0 C-84 -50 -50 -130 0 -176 C50 -130 84 -50 0 0z", pink);
    // The leaning petals come first and the upright one last, over their inner edges.
    const Sketch lily = paired(petal.at(6, 0, 1, 54)) + petal;
    const Sketch reed = line("M0 0 V-400") + area(box({-24, -360, 48, 150}, 24), brown);
    // The reeds go in before the lily pad and the frog, and the frog, set at 716, overlaps the pad
    // centred at 730.
    return blueSky() + plainSun().at(135, 135) + cloud().at(880, 120) + hill(470, 450, 40).painted({green}) +
           water(580).painted({blue}) + reed.at(970, 640, 1, -4) + reed.at(1050, 660, 0.9, 5) +
           reed.at(110, 640, 0.86, -5) + area(ellipse({520, 730}, 350, 100), green) + frog.at(520, 716) +
           lily.at(950, 850);
}

Sketch koala()
{
    const Path body = ellipse({0, 60}, 170, 200);
    const Sketch ear = area(scalloped(84, 9, 30), grey) + area(circle({8, 4}, 56), pink);
    // The ears lie behind the head. Only the right one is drawn; paired() adds its mirror image,
    // so the pink circle moves 8 outwards on both sides.
    const Sketch head = paired(ear.at(190, -90)) + area(ellipse({}, 196, 160), grey) +
                        area(ellipse({0, 16}, 44, 60), slate) + paired(eye(92, -24, 18)) + line("M-40 102 q40 30 80 0");
    // The arm ends at x 250. With the bear at 460, that is 710, across the tree trunk from 590 to
    // 760, so moving either one alone would loosen the hug.
    const Sketch bear = area(body, grey) + limb("M-30 0 Q120 30 250 -30", 92, grey) +
                        limb("M-40 180 Q120 130 250 176", 104, grey) + head.at(-10, -210, 1, -8);
    // Trunk and branches are merged into one brown region with a single number. Two of the leaves
    // start where the branches end, one at exactly (930, 290).
    return blueSky() + cloud().at(140, 470, 0.85) + cloud().at(110, 76, 0.6) + hill(760, 740, 30).painted({green}) +
           area(merged({box({590, -40, 170, 960}), thicken(svg("M680 760 Q420 800 220 730"), 84),
                        thicken(svg("M720 440 Q860 400 930 290"), 70)}),
                brown) +
           leaf(green).at(930, 290, 0.9, -70) + leaf(green).at(900, 360, 0.85, 20) +
           leaf(green).at(750, 130, 0.8, -24) + leaf(green).at(236, 730, 0.85, 206) + bear.at(460, 480) +
           daisy(pink).at(960, 850);
}

Sketch peacock()
{
    const auto feather = [](Color vane, Color spot) {
        return area("M0 0 C-50 -160 -120 -330 -90 -430 C-60 -530 60 -530 90 -430 C120 -330 50 -160 0 0z", vane) +
               area(ellipse({0, -412}, 46, 56), spot);
    };
    Sketch tail;
    // The outermost feathers, at 75 degrees, come first, then those at 50 and 25, so the inner
    // ones overlap the outer. Odd rows are purple and even ones green, which makes neighbours
    // differ, the green middle feather included.
    for (int i = 3; i > 0; --i)
        tail += paired((i % 2 ? feather(purple, yellow) : feather(green, orange)).at(0, 0, 1, 25.0 * i));
    const Sketch plume = line("M0 0 V-44") + area(circle({0, -54}, 14), yellow);
    // The plumes start at about -216, inside a head that reaches up to -228, and are drawn before
    // it so that their feet are hidden. Body, neck and head are merged to take one number.
    const Sketch bird =
        paired(line("M40 150 V240 m-28 14 l28 -14 l28 14")) + plume.at(0, -216) + paired(plume.at(20, -212, 1, 28)) +
        area(merged({ellipse({0, 60}, 112, 122), box({-48, -150, 96, 180}), circle({0, -150}, 78)}), blue) +
        eye(-30, -166, 13) + eye(30, -166, 13) + area(polygon({{-24, -138}, {24, -138}, {0, -98}}, 5), orange) +
        paired(area("M84 -24 C190 20 170 140 120 170 C50 130 40 30 84 -24z", purple));
    // The upright feather is added here by itself; inside paired() it would be drawn twice in the
    // same place.
    return blueSky() + plainSun().at(120, 120, 0.9) + cloud().at(980, 100, 0.85) + hill(690, 690, 20).painted({lime}) +
           (tail + feather(green, orange)).at(560, 570) + bird.at(560, 570) + tuft().at(200, 810) +
           tuft().at(330, 850) + tuft().at(800, 846) + tuft().at(960, 800);
}

Sketch seahorse()
{
    // Kept apart from the merged whole, because the belly marking is cut to the body and must not
    // spill on to the snout or the tail.
    const Path body =
        svg("M-50 -190 C-10 -130 -150 -70 -140 50 C-130 160 -10 170 20 230 H96 C150 120 140 -40 90 -200z");
    const Path whole = merged({body, thicken(svg("M56 200 C90 330 -10 400 -80 350 C-130 310 -90 250 -44 276"), 68),
                               ellipse({10, -230}, 116, 100), thicken(svg("M-60 -214 L-190 -180"), 72)});
    // The crest is a star about the head, cut by a box to its upper and rear part. Crest and fin
    // come before the yellow whole, which covers their inner ends.
    const Sketch horse = area(intersect(star({24, -226}, 190, 112, 11, 8), box({-50, -440, 300, 270})), red) +
                         area("M90 30 L240 -70 Q300 40 240 150z", red) + area(whole, yellow) +
                         marking(ellipse({-110, 40}, 120, 130), body).painted({orange}) + roundEye(-4, -246, 35) +
                         line("M-150 -182 q40 8 66 -18");
    // The tentacles start at 0, under the bell's edge at 10, which is drawn over them. Each t
    // repeats the bend before it the other way round, for a wave.
    const Sketch jellyfish = line("M-54 0 q-24 40 0 74 t0 74 M0 0 q-24 44 0 84 t0 84 M54 0 q-24 40 0 74 t0 74") +
                             area("M-104 10 C-116 -190 116 -190 104 10z", pink) + face(60, 9).at(0, -40);
    const Sketch weed = seaweed().painted({green});
    return sky().painted({azure}) + hill(780, 770, 20).painted({sand}) + weed.at(100, 840, 1.3) +
           weed.flipped().at(1020, 840, 1.3) + horse.at(530, 430) + jellyfish.at(940, 180) +
           jellyfish.at(160, 190, 0.96, -8) + bubble(26).at(300, 380) + bubble(18).at(256, 440) +
           area(star({}, 86, 46, 5, 14), red).at(800, 760, 1, 12) +
           area("M-24 0 L-70 -56 C-60 -130 60 -130 70 -56 L24 0z", orange).at(270, 840);
}

Sketch foxInTheWoods()
{
    // Tail and head are paths because their sand markings are cut to them. The markings are drawn
    // too large on purpose: the cheek runs to x 200, while the head ends at 190.
    const Path tail = svg("M90 -30 C240 -40 170 -220 330 -380 C470 -200 400 50 90 20z");
    const Path head = svg("M-190 10 C-160 -170 160 -170 190 10 Q110 110 0 130 Q-110 110 -190 10z");
    const Path body = svg("M-80 -300 C-170 -170 -190 20 -110 20 H110 C190 20 170 -170 80 -300z");
    const Sketch ear = area(polygon({{30, -100}, {170, -250}, {170, -20}}, 18), brown);
    const Sketch cheek = marking(svg("M200 0 Q60 -20 0 104 V150 H200z"), head).painted({sand});
    // The head is built about its own origin and raised by 370. Its chin then lies at -240, below
    // the top of the body at -300, so the head covers the neck.
    const Sketch fox =
        area(tail, orange) +
        marking(svg("M180 -250 l70 30 l40 -40 l40 50 l110 -40 V-400 H180z"), tail).painted({sand}) +
        area(body, orange) + area("M-74 -260 Q-80 -130 0 -80 Q80 -130 74 -260z", sand) +
        paired(area(ellipse({70, 4}, 62, 42), brown)) +
        (paired(ear) + area(head, orange) + paired(cheek + eye(70, -16, 17)) + inked(ellipse({0, 104}, 28, 22)))
            .at(0, -370);
    const Sketch fir = pine().painted({brown, green});
    return blueSky() + plainSun().at(135, 125, 0.95) + cloud().at(800, 110) + hill(560, 530, 40).painted({lime}) +
           fir.at(150, 720) + fir.at(985, 650, 0.96) + fox.at(490, 790) + tuft().at(1000, 820) + tuft().at(130, 830) +
           tuft().at(260, 850);
}

Sketch chameleon()
{
    const Path body = svg("M-170 40 C-190 -260 230 -280 280 30 C200 130 -80 130 -170 40z");
    // Each band runs from -260 to 150, beyond the body at both ends, and is cut to it. Its colour
    // therefore reaches the back and the belly whatever x is.
    const auto band = [&](double x, Color color) {
        return marking(thicken(curve({{x, -260}, {x + 26, -60}, {x, 150}}), 78), body).painted({color});
    };
    // Crest and curled tail come before the body so that their roots are hidden. The head comes
    // after the bands and the legs, and covers the front of the body.
    const Sketch lizard =
        area(intersect(star({50, -10}, 226, 176, 18, 6), box({-140, -300, 330, 240})), red) +
        limb("M230 10 C370 60 390 330 250 330 C140 330 150 200 236 214", 74, lime) + area(body, lime) +
        band(-20, yellow) + band(140, orange) + limb("M-90 70 L-110 150", 52, lime) +
        limb("M90 80 L104 150", 52, lime) +
        area("M-380 10 C-370 -120 -260 -150 -150 -200 C-90 -100 -90 40 -170 80 C-260 110 -380 80 -380 10z", lime) +
        roundEye(-270, -44, 35) + line("M-374 34 q70 40 136 2");
    // The legs end at 150, which is 530 with the lizard at 380. That lies within the branch, 80
    // thick about a middle near 545, so the feet seem to grip it.
    return blueSky() + plainSun().at(135, 130) + leaf(green).at(1130, 10, 1.2, 150) +
           leaf(lime).at(1130, 20, 1.2, 104) + leaf(green).at(130, 590, 0.9, 80) + leaf(green).at(990, 540, 0.9, 72) +
           hill(800, 790, 10).painted({green}) + limb("M-40 580 Q500 530 1160 540", 80, brown) + lizard.at(530, 380) +
           daisy(red, lime).at(420, 890, 0.92);
}

Sketch flamingo()
{
    // Body, neck and head are merged, so the pink is one region. The legs go behind it, while
    // wing, beak and eye lie on top.
    const Sketch bird =
        limb("M10 80 V370", 20, orange) + limb("M50 80 L150 200 L20 240", 20, orange) +
        area(merged({svg("M-170 -10 C-150 -170 130 -170 270 -90 C250 80 120 130 0 130 C-100 130 -176 80 -170 -10z"),
                     thicken(svg("M-120 20 C-250 -60 -90 -170 -120 -280"), 72), circle({-156, -300}, 76)}),
             pink) +
        area("M-50 -30 C0 -110 130 -90 210 -60 C170 60 0 110 -50 -30z", red) +
        area("M-222 -336 C-310 -330 -330 -260 -306 -206 Q-270 -256 -216 -256z", orange) + eye(-172, -312, 13);
    // Two leaves and their mirror images make the four fronds. The yellow disc comes last and
    // hides the point where they meet.
    const Sketch tree = area("M-48 0 Q-44 -200 -34 -390 H34 Q30 -200 48 0 Q0 14 -48 0z", orange) +
                        paired(leaf(green).at(0, 0, 0.88, 24) + leaf(green).at(0, 0, 0.88, -46)).at(0, -400) +
                        area(circle({0, -400}, 40), yellow);
    // The wedge reaches x 140, past the pad's edge at 112, so the notch opens through the rim
    // instead of leaving a hole.
    const Sketch pad = area(subtract(ellipse({}, 112, 50), polygon({{30, 0}, {140, -24}, {130, 40}})), green);
    // The straight leg ends at 410 + 370 = 780, just above the ripple at 786. Move the two
    // together.
    return blueSky() + plainSun().at(590, 120, 0.9) + cloud().at(150, 390, 0.8) + hill(520, 500, 30).painted({yellow}) +
           water(640).painted({blue}) + tree.at(890, 600) + bird.at(470, 410) + line("M410 786 q70 30 140 0") +
           pad.at(190, 770) + pad.flipped().at(880, 780);
}

Sketch camelAndPyramids()
{
    const Path body =
        merged({ellipse({0, 0}, 210, 120), ellipse({10, -100}, 130, 130),
                thicken(svg("M-150 20 C-300 20 -270 -120 -290 -220"), 96), ellipse({-320, -240}, 100, 66)});
    // A leg starts at 40, well inside the body, which is drawn after all four and covers their
    // tops. The brown pair comes before the orange one and so looks farther away.
    const auto leg = [](double x, Color color) { return area(box({x, 40, 70, 250}, 30), color); };
    // The blanket's box is taller than the hump, from -260 against -230, and is cut to the body,
    // so its upper edge follows the back.
    const Sketch camel =
        line("M200 -30 q60 20 56 110") + area(ellipse({256, 96}, 16, 28), brown) + leg(-90, brown) + leg(50, brown) +
        leg(-164, orange) + leg(124, orange) + area(ellipse({-250, -304}, 22, 34), brown) + area(body, orange) +
        marking(box({-84, -260, 190, 290}, 40), body).painted({red}) + area(star({11, -56}, 70, 42, 5, 8), yellow) +
        eye(-312, -258, 13) + line("M-396 -216 q30 22 60 2");
    // The faces share the edge from the peak to (60, 0) and are coloured differently, so that the
    // pyramid looks solid.
    const Sketch pyramid = area("M0 -270 L-200 0 H60z", yellow) + area("M0 -270 L60 0 H210z", brown);
    const Sketch cactus = area(merged({box({-42, -290, 84, 290}, 40), thicken(svg("M0 -110 H-84 V-190"), 48),
                                       thicken(svg("M0 -80 H80 V-160"), 48)}),
                               green);
    // The pyramid stands at 570, a little below the horizon at 560, so no sky shows under it. The
    // second cactus is the first one flipped and made smaller.
    return blueSky() + plainSun().at(985, 125, 0.95) + cloud().at(560, 120, 0.9) + flatGround(560).painted({sand}) +
           pyramid.at(900, 570) + hill(740, 680, 30).painted({yellow}) + camel.at(480, 520) + cactus.at(970, 850, 0.9) +
           cactus.flipped().at(120, 850, 0.86);
}

} // namespace studio::coloring::numbers
