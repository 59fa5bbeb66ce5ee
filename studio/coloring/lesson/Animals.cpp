/*
 * Describes the animals of the drawing lessons, each as a Drawing with a scene, a dance, a
 * greeting, a noise and an ordered list of steps. A step pairs a spoken-style instruction with the
 * art it adds, and may name a layer and a joint, which is a pivot with a move. Layers let the
 * teaching order differ from the stacking order: a head can come first and the ears later, yet
 * behind it. Parts that must move as one share the same joint. The figures are drawn in absolute
 * coordinates, and animals() at the end gathers them into one list.
 */
#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {
namespace {

using namespace palette;
using namespace moves;
using enum Layer;

// In this file the plain name tan means this colour; the maths function would have to be written
// std::tan.
constexpr Color tan = Color::rgb(0xFFDDB0);
constexpr Color charcoal = Color::rgb(0x575069);

Drawing monkey()
{
    constexpr Color fur = Color::rgb(0xBE8253);
    // Used by each step that belongs to the head, so ears, face, eyes and smile turn about the
    // same point at the same pace. A head part with another joint would drift away from the face.
    const Joint head{{300, 300}, wobble(7, 5)};
    const Path face = svg("M300 135 C270 90 195 105 198 170 C200 190 206 200 214 208 C200 255 250 278 300 278 "
                          "C350 278 400 255 386 208 C394 200 400 190 402 170 C405 105 330 90 300 135Z");
    // Designated fields have to stay in the order in which Drawing declares them, and those left
    // out take their defaults. Inside a step the values go by position: text, art, layer, joint.
    // That is why InFront is written out wherever a joint follows it. Parts wrapped in both are
    // given for the left side only, on a figure centred on x = 300.
    return {
        .name = "Monkey",
        .subject = "a monkey",
        .place = scenery::jungle,
        .dance = {foot, bounce(45, 8)},
        .greeting = "I love bananas!",
        .noise = "CSA_Monkey",
        .steps = {{"Draw a big round head.", shape(ellipse({300, 180}, 142, 125), fur), InFront, head},
                  {"Add two round ears.",
                   both(shape(circle({142, 175}, 52), fur) + paint(fill(circle({134, 175}, 28), tan))), Behind, head},
                  {"Now draw the face.", shape(face, tan), InFront, head},
                  {"Draw a round tummy.",
                   shape(ellipse({300, 400}, 100, 122), fur) + paint(fill(ellipse({300, 415}, 60, 75), tan)), Behind},
                  {"Add two long arms.",
                   both(limb(svg("M235 350 Q140 385 95 305"), 50, fur) + paint(fill(circle({95, 305}, 19), tan))),
                   Behind,
                   {{300, 350}, wobble(10, 10)}},
                  {"And two little legs.", both(limb(svg("M255 470 L245 543 L200 545"), 54, fur)), Behind},
                  {"Draw a curly tail.",
                   line(svg("M398 455 C470 530 570 495 550 430 C535 390 475 405 492 448"), fur, 24),
                   Behind,
                   {{398, 455}, wobble(10, 8)}},
                  {"Add two eyes.", both(eye({255, 170})), InFront, head},
                  {"And a big smile!", paint(fill(ellipse({300, 208}, 13, 8), shade(fur, 0.4))) + smile({300, 228}, 76),
                   InFront, head}}};
}

Drawing panda()
{
    const Joint head{{300, 310}, wobble(6, 4)};
    // Added to the arms' step outside of both, so there is one stalk and not two. It comes before
    // the arms, so the paw covers it: the left arm ends at (105, 400), its mirror image at (495,
    // 400), right on the stalk.
    const Art bamboo = stroke(polyline({{492, 510}, {520, 250}}), green, 22) +
                       fill(leaf({518, 275}, {580, 215}, 34), shade(green, 0.1)) +
                       fill(leaf({520, 255}, {490, 180}, 34), shade(green, 0.1));
    return {.name = "Panda",
            .subject = "a panda",
            .place = scenery::forest,
            .dance = {foot, wobble(5, 4)},
            .greeting = "Time for a cuddle!",
            .noise = "CSL_LaughBoy3",
            .steps = {{"Draw a big round head.", shape(ellipse({300, 195}, 165, 138), white), InFront, head},
                      {"Add two round ears.", both(shape(circle({170, 85}, 52), charcoal)), Behind, head},
                      {"Now two patches for the eyes.",
                       both(shape(oval({232, 185}, 40, 52, 25), charcoal) + gaze({236, 180}, 24)), InFront, head},
                      {"Draw a big soft tummy.", shape(ellipse({300, 425}, 140, 135), white), Behind},
                      {"Add two round feet.",
                       both(shape(oval({185, 512}, 56, 62, -20), charcoal) +
                            paint(fill(circle({187, 524}, 24), tint(pink)) + fill(circle({156, 494}, 9), tint(pink)) +
                                  fill(circle({178, 480}, 9), tint(pink)) + fill(circle({203, 484}, 9), tint(pink))))},
                      {"And two arms.",
                       paint(bamboo) + both(limb(svg("M205 355 Q150 360 105 400"), 74, charcoal)),
                       Behind,
                       {{300, 360}, wobble(6, 8)}},
                      {"Give it a smile!",
                       paint(fill(polygon({{275, 225}, {325, 225}, {300, 256}}, 10), ink)) + smile({300, 268}, 84),
                       InFront, head}}};
}

Drawing parrot()
{
    const Path body = svg("M300 60 C380 60 400 125 392 185 C425 280 400 400 320 435 C240 450 200 370 205 270 C208 220 "
                          "215 200 212 155 C212 100 245 60 300 60Z");
    const Path wing = svg("M255 230 C325 220 340 300 300 355 C270 395 200 420 140 420 C150 335 180 242 255 230Z");
    // The larger green circle goes first and the yellow one on top, which leaves a green ring
    // between radius 80 and 135 and the wing's own blue beyond. Clipping to the wing shrunk by 3
    // keeps the colours off its outline.
    const Art bands =
        (fill(circle({270, 230}, 135), green) + fill(circle({270, 230}, 80), yellow)).clippedTo(grow(wing, -3));
    const Art toes = stroke(svg("M300 440 v32 M322 438 v34 M352 425 v45 M372 415 v52"), orange, 15);
    // The dance turns about (320, 460), where the toes hold the branch, and not about foot as for
    // the animals that stand on the ground. The beak, wing, tail and crest each have a pivot close
    // to where they join the body, so they stay attached while they swing. The toes are painted in
    // the branch's step, after the branch, to lie over it.
    return {.name = "Parrot",
            .subject = "a parrot",
            .place = scenery::jungle,
            .placeVariant = 1,
            .castsShadow = false,
            .dance = {{320, 460}, wobble(4, 5)},
            .greeting = "Hello! Hello!",
            .noise = "CSB_Parrot9",
            .steps = {{"Draw a tall round body.", shape(body, red) + paint(fill(ellipse({325, 140}, 48, 46), cream))},
                      {"Add a curved beak.",
                       shape(svg("M380 115 C455 95 495 160 462 230 C445 198 418 192 386 198 C366 172 366 140 380 115Z"),
                             yellow),
                       InFront,
                       {{380, 150}, wobble(6, 14)}},
                      {"Now draw a wing.", shape(wing, blue) + paint(bands), InFront, {{275, 250}, wobble(16, 12)}},
                      {"Draw a branch to sit on.",
                       limb(svg("M70 478 Q300 445 530 465"), 40, brown) +
                           paint(toes + fill(leaf({500, 450}, {570, 375}, 46), green)),
                       Behind},
                      {"Add long tail feathers.",
                       shape(leaf({270, 380}, {150, 578}, 80), blue) + shape(leaf({285, 380}, {265, 582}, 80), yellow),
                       Behind,
                       {{280, 420}, wobble(6, 7)}},
                      {"And feathers on top.",
                       shape(leaf({285, 95}, {160, 45}, 55), orange) + shape(leaf({320, 95}, {235, 18}, 50), yellow),
                       Behind,
                       {{290, 85}, wobble(9, 9)}},
                      {"Give it an eye!", eye({322, 138}, 28)}}};
}

Drawing penguin()
{
    const Path front = svg(
        "M300 160 C270 95 185 120 190 215 C160 300 150 510 300 510 C450 510 440 300 410 215 C415 120 330 95 300 160Z");
    const Path flipper = svg("M175 255 C100 275 50 350 48 410 C100 410 150 385 175 350Z");
    // Body and flippers repeat the same colour value and have to be changed together. Both
    // flippers belong to one step and so share one joint, whose pivot is on the middle line at x =
    // 300. There is no joint for the head, because head and body are a single shape.
    return {.name = "Penguin",
            .subject = "a penguin",
            .place = scenery::snow,
            .dance = {foot, wobble(8, 9)},
            .greeting = "Watch me waddle!",
            .noise = "CSWH_WhistleDouble2",
            .steps = {
                {"Draw a big egg shape.", shape(svg("M300 50 C420 50 445 170 455 270 C490 440 440 545 300 545 C160 545 "
                                                    "110 440 145 270 C155 170 180 50 300 50Z"),
                                                Color::rgb(0x4C5680))},
                {"Now a white tummy.", shape(front, white)},
                {"Add two flippers.", both(shape(flipper, Color::rgb(0x4C5680))), Behind, {{300, 290}, wobble(9, 18)}},
                {"And two flat feet.", both(shape(oval({220, 545}, 66, 32, -8), orange)), Behind},
                {"Add two eyes.", both(eye({248, 195}))},
                {"And a little beak!", both(paint(fill(ellipse({218, 252}, 20, 13), tint(pink, 0.3)))) +
                                           shape(polygon({{255, 240}, {345, 240}, {300, 305}}, 12), orange)}}};
}

Drawing ant()
{
    constexpr Color shell = Color::rgb(0xE8825A);
    constexpr Color dark = shade(shell, 0.55);
    const Joint head{{390, 340}, wobble(7, 6)};
    // As t goes from 0 to 1, the ant walks 110 to one side, back through the middle, 110 to the
    // other side and home again. The absolute value turns the faster sine into 24 small hops of 9,
    // all upwards because y is negative. Both parts are 0 at t = 0 and at t = 1, so the march can
    // repeat without a jump.
    const Move march = [](double t) {
        return Pose{.x = 110 * std::sin(2 * pi * t), .y = -9 * std::abs(std::sin(24 * pi * t))};
    };
    // The ant is seen from the side, so its eyes and legs are written out one by one instead of
    // mirrored. The far legs are painted first, in a lighter shade and ending higher at y = 552,
    // and the near legs are drawn over them down to 565.
    return {
        .name = "Ant",
        .subject = "an ant",
        .place = scenery::meadow,
        .placeVariant = 1,
        .dance = {foot, march},
        .greeting = "I am small, but I am strong!",
        .noise = "CSWH_WhistleDouble4",
        .steps = {{"Draw a round head.", shape(circle({450, 265}, 112), shell), InFront, head},
                  {"Now a small circle.", shape(circle({315, 385}, 72), shell), Behind},
                  {"And a big oval.",
                   shape(oval({150, 385}, 122, 92, -12), shell) + shine({115, 340}, 70, 65),
                   Behind,
                   {{250, 385}, wobble(4, 12)}},
                  {"Add some legs.",
                   paint(stroke(svg("M280 430 L240 500 L245 552 M320 440 L350 505 L360 552 M370 420 L455 470 L478 552"),
                                shade(shell, 0.3), 13)) +
                       line(svg("M270 440 L205 505 L195 565 h-28 M315 456 L300 510 L310 565 h28 M360 440 L415 495 L425 "
                                "565 h28"),
                            dark, 15),
                   Behind,
                   {{315, 400}, wobble(5, 24)}},
                  {"Draw two curly feelers.",
                   line(svg("M410 162 C405 90 360 50 325 70 C305 85 320 115 345 105 M485 160 C485 90 520 50 555 68 "
                            "C578 85 562 115 538 105"),
                        dark, 12),
                   Behind, head},
                  {"Add two eyes.", eye({415, 245}) + eye({495, 245}), InFront, head},
                  {"And a smile!", smile({455, 302}, 76), InFront, head}}};
}

Drawing snake()
{
    const Path spine = svg("M400 200 C400 330 200 270 190 380 C185 470 400 400 440 470 C470 545 260 535 150 525");
    // The spine ends at (150, 525) and is 76 thick, so its end spans y = 487 to 563. The tail tip
    // starts at 488 and finishes at 563 to match. Uniting them gives one outline without a seam,
    // so the two have to be changed together.
    const Path body = unite(thicken(spine, 76), svg("M160 488 Q80 485 40 440 Q45 550 150 563Z"));
    Art spots;
    // The 13.0 matters: whole-number division would give 0 for each spot but the last. The spots
    // run from 2/13 of the way to the very end, even ones orange and odd ones yellow. Starting at
    // 2 leaves the neck bare, where the spine begins under the head.
    for (int spot = 2; spot < 14; ++spot)
        spots += fill(circle(pointAlong(spine, spot / 13.0), 16), spot % 2 ? yellow : orange);
    const Joint head{{400, 220}, wobble(9, 5)};
    return {.name = "Snake",
            .subject = "a snake",
            .place = scenery::desert,
            .dance = {foot, breathe(0.05, 6)},
            .greeting = "I like to wiggle!",
            .noise = "CSA_Snake",
            .steps = {{"Draw an oval head.", shape(ellipse({395, 145}, 125, 98), green), InFront, head},
                      {"Now a long, wiggly body.", shape(body, green) + paint(spots), Behind},
                      {"Add two eyes.", eye({350, 115}, 28) + eye({440, 115}, 28), InFront, head},
                      {"Draw a smile.", smile({395, 170}, 100), InFront, head},
                      {"And a tongue!", line(svg("M400 206 Q430 262 495 255 L540 232 M495 255 L532 290"), red, 13),
                       InFront, head}}};
}

Drawing fish()
{
    const Path body = ellipse({340, 305}, 195, 145);
    // These broad stripes are painted along with the body in the first step. The lines of the
    // later stripes step begin 20 further right, at 330 and 240 instead of 310 and 220, which is
    // half the stripe's width of 40, so they run along its right edge. Moving a stripe means
    // moving its line.
    const Art stripes =
        stroke(svg("M310 150 Q255 305 310 460 M220 180 Q175 305 220 430"), cream, 40).clippedTo(grow(body, -3));
    // One swing of 150 to each side goes with four waves of 35. Unlike the ant's hops the sine
    // keeps its sign, so the fish both rises and sinks: at t = 1/16 it is 35 up, at 3/16 it is 35
    // down.
    const Move swim = [](double t) { return Pose{.x = 150 * std::sin(2 * pi * t), .y = -35 * std::sin(8 * pi * t)}; };
    // The fish swims about its middle, casts no shadow and has no use for foot. The bubbles leave
    // their pivot at the origin, which suits a move that only shifts them; a turning move there
    // would swing them around a point far away.
    return {.name = "Fish",
            .subject = "a fish",
            .place = scenery::sea,
            .castsShadow = false,
            .dance = {{300, 300}, swim},
            .greeting = "Come and swim with me!",
            .noise = "CS_Sfx Plungepop",
            .steps = {{"Draw a big oval.", shape(body, orange) + paint(stripes)},
                      {"Add a tail.",
                       shape(svg("M180 305 C140 220 90 180 38 180 C45 240 60 270 78 305 C60 340 45 370 38 430 C90 430 "
                                 "140 390 180 305Z"),
                             yellow),
                       Behind,
                       {{170, 305}, wobble(12, 14)}},
                      {"Draw a fin on top, and one below.",
                       shape(svg("M410 185 C390 95 300 70 225 85 C250 120 255 160 245 200Z"), yellow) +
                           shape(svg("M385 430 C370 500 310 525 255 520 C275 490 280 455 275 420Z"), yellow),
                       Behind},
                      {"Now two stripes.",
                       line(svg("M330 164 Q278 305 330 446 M240 184 Q198 305 240 426"), shade(orange, 0.25), 6)},
                      {"Blow some bubbles.",
                       shape(circle({540, 150}, 28), tint(blue, 0.75)) +
                           shape(circle({495, 68}, 38), tint(blue, 0.75)) + shine({482, 58}, 26, 35),
                       InFront,
                       {{}, bob(18, 6)}},
                      {"Add an eye.", eye({435, 265}, 34)},
                      {"And a smile!", paint(fill(ellipse({392, 335}, 22, 15), pink.withAlpha(0.7))) +
                                           line(svg("M435 345 Q470 385 515 350"))}}};
}

Drawing turtle()
{
    constexpr Color skin = Color::rgb(0xB5E877);
    constexpr Color shell = Color::rgb(0x3FB984);
    // The pivot is near the bottom of the neck, which is united with the head into one shape. That
    // shape lies behind the shell, while eyes and smile are in front, and the shared joint keeps
    // them together across the layers.
    const Joint head{{420, 430}, wobble(8, 4)};
    // Like the ant's march but slower: 80 to each side, with ten steps of 6 on the way.
    const Move plod = [](double t) {
        return Pose{.x = 80 * std::sin(2 * pi * t), .y = -6 * std::abs(std::sin(10 * pi * t))};
    };
    // The hexagon's radius is 72 * 1.1 = 79.2, and turned by 30 degrees it has corners straight
    // left and right of (250, 350). The six lines start at its corners, for example at (172, 350),
    // and run outwards, so a change of its size, place or turn needs new starting points. The legs
    // are written out separately because the shell is centred on x = 250 and not on 300.
    return {
        .name = "Turtle",
        .subject = "a turtle",
        .place = scenery::beach,
        .placeVariant = 1,
        .dance = {foot, plod},
        .greeting = "Slow and steady!",
        .noise = "CSWH_WhistleLowPitch7",
        .steps = {
            {"Draw a shell, like a hill.",
             shape(svg("M95 475 Q70 475 72 445 C80 290 160 215 250 215 C340 215 420 290 428 445 Q430 475 405 475Z"),
                   shell)},
            {"Add a round head.",
             shape(unite(circle({485, 305}, 90), thicken(svg("M400 435 Q470 420 480 340"), 76)), skin), Behind, head},
            {"Now two legs.",
             limb(svg("M160 460 L150 532"), 76, skin) + limb(svg("M335 460 L345 532"), 76, skin),
             Behind,
             {{}, drift(9, 10)}},
            {"And a little tail.",
             shape(svg("M95 400 Q50 405 20 375 Q20 455 95 460Z"), skin),
             Behind,
             {{85, 430}, wobble(12, 12)}},
            {"Draw a pattern on the shell.",
             shape(regularPolygon({}, 72, 6, 10).transformed(Matrix::placing({250, 350}, 1.1, 1.1, 30)),
                   tint(shell, 0.45)) +
                 line(svg("M210 281 L180 238 M290 281 L320 238 M172 350 H92 M328 350 H408 M210 419 L185 472 M290 419 "
                          "L315 472"),
                      shade(shell, 0.3), 7)},
            {"Add two eyes.", eye({456, 280}, 23) + eye({522, 280}, 23), InFront, head},
            {"And a smile!", smile({489, 332}, 58), InFront, head}}};
}

} // namespace

// Builds the eight drawings afresh on each call and returns them in the order written here.
std::vector<Drawing> animals()
{
    return {monkey(), panda(), parrot(), penguin(), ant(), snake(), fish(), turtle()};
}

} // namespace studio::lesson
