/*
 * Composes the plant lessons: each function returns one Drawing with its place, dance, words and
 * steps. Steps stand in teaching order, while their layer decides the stacking: Behind goes under
 * all earlier steps, InFront over them. Where an earlier step lies above a later one, it hides the
 * later one's lines, so a stem or leaf can begin inside a shape and be traced only from its edge.
 * In the finale a step's own joint moves it first, and the drawing's dance then carries it along.
 */
#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {
namespace {

using namespace palette;
using namespace moves;
using enum Layer;

constexpr Color stemGreen = Color::rgb(0x40B45C);
constexpr Color ripe = Color::rgb(0xFF5A5F);

Drawing daisy()
{
    constexpr Point middle{300, 205};
    Marks petals;
    // Eight petals, from -90 to 225 degrees; 270 is left out, as it would repeat the first. Their
    // centres are 118 from the middle and their long radius is 64, so the inner ends lie at 54,
    // under the circle of radius 88.
    for (int degrees = -90; degrees < 270; degrees += 45)
        petals = petals + shape(oval(polar(middle, 118, degrees), 64, 43, degrees), white);
    // The stem starts at y = 370, inside the lowest petal, which ends at 205 + 118 + 64 = 387, so
    // its visible line begins near the petal's tip. The leaves are mirrored across x = 300, and
    // their joint lies on that axis, so the pair turns about one point.
    return {
        .name = "Daisy",
        .subject = "a daisy",
        .place = scenery::meadow,
        .dance = {foot, wobble(8, 4)},
        .greeting = "What a lovely day!",
        .noise = "CS_SfxWindChime2",
        .steps = {{"Draw a circle.", shape(circle(middle, 88), yellow)},
                  {"Add petals all around.", petals, Behind, {middle, wobble(14, 5)}},
                  {"Now a long stem.", line(svg("M300 370 Q288 470 300 570"), stemGreen, 22), Behind},
                  {"Add two leaves.", both(greenLeaf({294, 535}, {125, 425}, 85)), Behind, {{300, 535}, wobble(7, 8)}},
                  {"Draw two eyes.", both(eye({267, 185}, 22))},
                  {"And a smile!", smile({300, 230}, 56)}}};
}

Drawing sunflower()
{
    constexpr Point middle{300, 210};
    // Turned by 15 degrees, half the 30 between neighbours in a ring of 12, so that the orange
    // points show between the yellow ones. It is turned at the origin and then placed, which keeps
    // its centre on the flower's. As paint it is neither traced nor hides anything.
    const Art backRow = fill(star({}, 180, 110, 12, 10), orange).rotated(15).at(middle);
    // The two leaves are steps of their own, not a mirrored pair, so each can turn about its own
    // stalk, with wobbles of opposite sign.
    return {.name = "Sunflower",
            .subject = "a sunflower",
            .place = scenery::farm,
            .dance = {foot, wobble(6, 3)},
            .greeting = "I love the sunshine!",
            .noise = "CS_SfxWindChime1",
            .steps = {{"Draw a big circle.", shape(circle(middle, 102), Color::rgb(0xC98B55))},
                      {"Add pointy petals all around.",
                       paint(backRow) + shape(star(middle, 198, 122, 12, 10), yellow),
                       Behind,
                       {middle, spin(1)}},
                      {"Now a tall stem.", line(svg("M300 340 V570"), stemGreen, 28), Behind},
                      {"Draw a big leaf.", greenLeaf({294, 545}, {95, 440}, 110), Behind, {{294, 545}, wobble(9, 7)}},
                      {"And one more.", greenLeaf({306, 525}, {505, 420}, 110), Behind, {{306, 525}, wobble(-9, 7)}},
                      {"Add two eyes.", both(eye({263, 188}, 24))},
                      {"And a smile!", smile({300, 238}, 70)}}};
}

Drawing apple()
{
    // The dip at the top is at y = 190 and the stalk starts at 188, just above it. The stalk's
    // whole line is therefore left to trace, although its step is Behind.
    const Path fruit = svg(
        "M300 190 C380 125 515 165 515 330 C515 460 430 575 360 568 C335 566 320 555 300 555 C280 555 265 566 240 568 "
        "C170 575 85 460 85 330 C85 165 220 125 300 190Z");
    return {.name = "Apple",
            .subject = "an apple",
            .place = scenery::orchard,
            .dance = {foot, bounce(70, 7)},
            .greeting = "I am sweet and crunchy!",
            .noise = "CSBO_Boing3",
            .steps = {{"Draw a big round apple.", shape(fruit, ripe) + shine({150, 270}, 95, 25)},
                      {"Add a stalk.", line(svg("M300 188 Q300 110 262 60"), brown, 24), Behind},
                      {"Now a leaf.", greenLeaf({300, 135}, {460, 45}, 90), Behind, {{300, 135}, wobble(12, 7)}},
                      {"Draw two eyes.", both(eye({235, 330}, 34))},
                      {"And a big smile!", smile({300, 405}, 130)}}};
}

Drawing cherry()
{
    constexpr Color skin = Color::rgb(0xF0466E);
    // This one hangs: it swings about (320, 80), where the stalks meet, instead of about the foot,
    // and has no ground shadow. The stalks are a single path whose ends lie just outside the
    // circles; (170, 308) is 122.4 from the first centre, against a radius of 122. Eyes and smiles
    // are placed one by one, because the second cherry is 15 lower and both() would keep the
    // height.
    return {.name = "Cherry",
            .subject = "two cherries",
            .place = scenery::garden,
            .castsShadow = false,
            .dance = {{320, 80}, wobble(11, 5)},
            .greeting = "We are best friends!",
            .noise = "CSL_LaughCartoon3",
            .steps = {{"Draw a circle.", shape(circle({160, 430}, 122), skin) + shine({88, 378}, 52, 35)},
                      {"And another circle.", shape(circle({440, 445}, 122), skin) + shine({368, 393}, 52, 35)},
                      {"Join them with two stalks.",
                       line(svg("M170 308 Q200 160 320 80 Q410 180 435 323"), stemGreen, 18), Behind},
                      {"Add a leaf.", greenLeaf({322, 80}, {520, 75}, 100), InFront, {{322, 80}, wobble(12, 10)}},
                      {"Now draw their eyes.",
                       eye({125, 415}, 23) + eye({200, 415}, 23) + eye({405, 430}, 23) + eye({480, 430}, 23)},
                      {"And two smiles!", smile({162, 468}, 76) + smile({442, 483}, 76)}}};
}

Drawing radish()
{
    const Path root = svg("M300 215 C400 215 450 280 450 350 C450 440 350 475 300 530 C250 475 150 440 150 350 C150 "
                          "280 200 215 300 215Z");
    // Clipped to the root drawn in by 3, so that the cream leaves most of the inner half of the 7
    // wide edge showing.
    const Art tip = fill(ellipse({300, 530}, 130, 78), cream).clippedTo(grow(root, -3));
    // Shared by both leaf steps, so that all three leaves swing as one. The pivot is just below
    // the root's top at y = 215.
    const Joint leaves{{300, 230}, wobble(9, 8)};
    // The leaves start at y = 245 and 240, inside the root, which hides their stalk ends. The
    // outer pair comes later and is also Behind, so it goes under the tall leaf as well.
    return {.name = "Raddish",
            .subject = "a radish",
            .place = scenery::garden,
            .placeVariant = 1,
            .dance = {foot, bounce(55, 8)},
            .greeting = "Pop! Up I come!",
            .noise = "CS_Sfx Plungepop",
            .steps = {{"Draw a round shape, with a point.",
                       shape(root, Color::rgb(0xF2558C)) + paint(tip) + shine({195, 300}, 60, 30)},
                      {"Add a wiggly root.",
                       line(svg("M300 530 C290 570 330 580 350 562 S390 555 400 575"), shade(cream, 0.15), 12), Behind},
                      {"Draw a tall leaf.", greenLeaf({300, 245}, {300, 22}, 115), Behind, leaves},
                      {"And two more leaves.", both(greenLeaf({290, 240}, {105, 80}, 105)), Behind, leaves},
                      {"Add two eyes.", both(eye({255, 325}, 27))},
                      {"And a smile!", smile({300, 382}, 90)}}};
}

Drawing tomato()
{
    // Flattened while still centred on the origin, so the centre ends up exactly at (300, 205).
    // The outer radius of 150 becomes 82.5 in height.
    const Path cap = star({}, 150, 58, 6, 8).transformed(Matrix::placing({300, 205}, 1, 0.55, 0));
    // The star comes first and the tomato goes Behind it, so the star is traced whole and the
    // tomato's outline breaks off where the star covers it. The stalk is InFront, or its start at
    // (300, 200) would be hidden by the star.
    return {.name = "Tomato",
            .subject = "a tomato",
            .place = scenery::kitchen,
            .dance = {foot, breathe(0.09, 9)},
            .greeting = "I am round and juicy!",
            .noise = "CSBO_Boing12",
            .steps = {{"Draw a leafy star.", shape(cap, green)},
                      {"Now a big round tomato.",
                       shape(ellipse({300, 375}, 235, 192), Color::rgb(0xFF6347)) + shine({125, 320}, 85, 25), Behind},
                      {"Add a stalk.",
                       line(svg("M300 200 Q295 105 350 70"), stemGreen, 26),
                       InFront,
                       {{300, 200}, wobble(12, 9)}},
                      {"Draw two eyes.", both(eye({228, 365}, 34))},
                      {"And a big smile!", smile({300, 435}, 140)}}};
}

Drawing vase()
{
    const Path pot = svg("M235 300 H365 Q380 300 372 318 C350 355 430 380 430 460 C430 520 390 568 360 568 H240 C210 "
                         "568 170 520 170 460 "
                         "C170 380 250 355 228 318 Q220 300 235 300Z");
    // Stems and flowers share this joint, because a flower with another movement would leave the
    // end of its stem.
    const Joint bunch{{300, 320}, wobble(7, 6)};
    // The cup has its base at the origin, so `at` is the point where it meets the stem, and
    // turning it leaves that point in place. Keep these points equal to the ends of the stems:
    // (180, 195), (300, 150) and (420, 195).
    const auto tulip = [](Point at, double degrees, Color color) {
        const Path cup = svg("M0 0 C-60 0 -62 -60 -55 -110 L-24 -78 L0 -118 L24 -78 L55 -110 C62 -60 60 0 0 0Z");
        return shape(cup.transformed(Matrix::placing(at, 1, 1, degrees)), color);
    };
    // The stems start at y = 310, below the rim at 300, so the vase hides their lower ends. They
    // are one step but three separate contours, which the guide keeps as separate lines. The
    // yellow bands are paint, clipped inside the vase's edge.
    return {
        .name = "Vase",
        .subject = "a vase of flowers",
        .place = scenery::room,
        .dance = {foot, wobble(4, 6)},
        .greeting = "These flowers are for you!",
        .noise = "CS_SfxWindChime11",
        .steps = {
            {"Draw a curvy vase.",
             shape(pot, blue) +
                 paint(stroke(svg("M170 535 Q300 565 430 535 M200 352 H400"), yellow, 16).clippedTo(grow(pot, -3)))},
            {"Add three stems.",
             line(svg("M270 310 Q245 240 180 195 M300 310 V150 M330 310 Q355 240 420 195"), stemGreen, 16), Behind,
             bunch},
            {"Draw a flower on top.", tulip({300, 150}, 0, yellow), InFront, bunch},
            {"And two more flowers.", tulip({180, 195}, -42, pink) + tulip({420, 195}, 42, red), InFront, bunch},
            {"Add two eyes.", both(eye({258, 428}, 25))},
            {"And a smile!", smile({300, 478}, 84)}}};
}

} // namespace

// A name is also the key for the clip, the voices and the cover, so it must differ from the names
// in the other groups too: the cover search takes the first match.
std::vector<Drawing> plants()
{
    return {daisy(), sunflower(), apple(), cherry(), radish(), tomato(), vase()};
}

} // namespace studio::lesson
