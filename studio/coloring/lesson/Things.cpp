/*
 * Describes nine things to draw, each a Drawing with its scenery, dance, greeting and steps in the
 * order they are drawn. A step pairs a prompt with marks; Behind slips them under what earlier
 * steps drew, and a joint gives them a movement of their own on top of the dance. Fields are
 * filled by position, so a step with a joint also has to name its layer, even InFront. Parts
 * passed to both() are written for the left side only and mirrored.
 */
#include "studio/coloring/lesson/Drawing.h"

namespace studio::lesson {
namespace {

using namespace palette;
using namespace moves;
using enum Layer;

constexpr Color glass = Color::rgb(0xCDEBFF);
constexpr Color steel = Color::rgb(0xB9B6CC);

/// To and fro.
Pose drive(double t)
{
    // Over t from 0 to 1 this makes two swings of 150 units to each side, with 30 small bumps of 4
    // units. The negated absolute value can only lift, as y grows downward. Both ends give a zero
    // pose, so the loop joins without a jump.
    return {.x = 150 * std::sin(4 * pi * t), .y = -4 * std::abs(std::sin(30 * pi * t))};
}

// The wheel turns about its own hub while the vehicle dances with drive. It fits only drawings
// whose dance is drive, since the turning is worked out from that same distance. The radius must
// not be zero, as the roll divides by it.
Step wheel(const std::string& prompt, Point hub, double radius)
{
    Art rim = fill(circle(hub, radius * 0.55), cream);
    for (int degrees = 0; degrees < 360; degrees += 72)
        rim += fill(circle(polar(hub, radius * 0.32, degrees), radius * 0.1), orange);
    // Rolling without slipping: distance over radius is the angle in radians. At 150 units a wheel
    // of radius 76 has turned 150 / 76 = 1.97, about 113 degrees. The radius is captured by value
    // because the move outlives this call.
    const Move roll = [=](double t) { return Pose{.rotation = platform::toDegrees(drive(t).x / radius)}; };
    return {prompt, shape(circle(hub, radius), Color::rgb(0x575069)) + paint(rim), InFront, {hub, roll}};
}

/// A little monster who looks out of a window.
Marks passenger(Point centre, const Path& window)
{
    const Art horns = fill(polygon({{-38, -10}, {-36, -46}, {-12, -24}}, 4), yellow);
    const Art head =
        horns + horns.flipped() + fill(ellipse({0, 32}, 50, 62), purple) + stroke(arc({0, 20}, 17, 35, 145), ink, 5);
    // The eyes are added after the clipping and are not cut by the window, so the centre has to
    // leave room for them. The head reaches 32 + 62 = 94 below the centre, so a window of radius
    // 67 cuts off the chin.
    return paint(head.at(centre).clippedTo(window)) + gaze(centre + Point{-18, 4}, 17) +
           gaze(centre + Point{18, 4}, 17);
}

Drawing colaCup()
{
    // The cup starts at y 215 and the lid ends at 228, so the cup slipped in behind leaves no gap.
    // The straw's joint at (315, 180) is under the lid too, which keeps the straw's end covered as
    // it swings.
    const Path cup = polygon({{160, 215}, {440, 215}, {400, 570}, {200, 570}}, 20);
    const Path straw = svg("M315 180 L335 75 L435 48");
    // T mirrors the last control point, (225, 470), about (300, 515) to (375, 560), so the wave
    // rises and then dips. Clipping to the cup shrunk by 3 keeps the paint inside the outline.
    const Art wave = stroke(svg("M150 515 Q225 470 300 515 T450 505"), cream, 34).clippedTo(grow(cup, -3));
    return {.name = "Colacup",
            .subject = "a fizzy drink",
            .place = scenery::fairground,
            .dance = {foot, wobble(7, 7)},
            .greeting = "I am full of bubbles!",
            .noise = "CSWH_Whistle8",
            .steps = {{"Draw a long lid.", shape(box({135, 170, 330, 58}, 26), cream)},
                      {"Now draw the cup.", shape(cup, red) + paint(wave), Behind},
                      {"Add a bendy straw.", limb(straw, 40, yellow), Behind, {{315, 180}, wobble(9, 10)}},
                      {"Draw some bubbles.",
                       shape(circle({100, 105}, 34), glass) + shape(circle({195, 65}, 26), glass) +
                           shape(circle({520, 150}, 30), glass),
                       InFront,
                       {{}, bob(20, 7)}},
                      {"Add two eyes.", both(eye({252, 320}, 28))},
                      {"And a smile!", smile({300, 382}, 96)}}};
}

Drawing cupcake()
{
    // The lower edge has four scallops, each 75 wide, that meet at y 365. The paper cup begins at
    // 350 and goes behind, so its rim stays hidden even between scallops.
    const Path icing = svg(
        "M150 365 C80 365 80 275 150 265 C135 205 185 180 225 180 C225 105 375 105 375 180 C415 180 465 205 450 265 "
        "C520 275 520 365 450 365 Q412 395 375 365 Q337 395 300 365 Q262 395 225 365 Q188 395 150 365Z");
    Art sprinkles;
    // Each point's x doubles as its sprinkle's angle in degrees, 150 for the first and 200 for the
    // second, which scatters them without a second table. The tilt comes before the move, so that
    // each turns about its own middle.
    for (int index = 0; Point at : {Point{150, 315}, {200, 235}, {265, 180}, {335, 185}, {400, 232}, {452, 318}})
        sprinkles += stroke(polyline({{-9, 0}, {9, 0}}), nth(++index), 10).rotated(at.x).at(at);
    return {
        .name = "Cupcake",
        .subject = "a cupcake",
        .place = scenery::bakery,
        .dance = {foot, bounce(50, 7)},
        .greeting = "I am so yummy!",
        .noise = "CSE_YipeeGirl1",
        .steps = {
            {"Draw fluffy icing, like a cloud.", shape(icing, tint(pink, 0.35)) + paint(sprinkles)},
            {"Now the paper cup.", shape(polygon({{135, 350}, {465, 350}, {415, 570}, {185, 570}}, 20), teal), Behind},
            {"Add three stripes.", line(svg("M215 400 L238 550 M300 400 V550 M385 400 L362 550"), tint(teal, 0.6), 18)},
            {"Put a cherry on top.",
             shape(circle({300, 92}, 44), red) + shine({283, 80}, 26, 30) +
                 paint(stroke(svg("M303 50 Q310 25 335 18"), shade(green), 9)),
             Behind,
             {{300, 130}, wobble(14, 7)}},
            {"Draw two eyes.", both(eye({255, 252}))},
            {"And a smile!", smile({300, 302}, 84)}}};
}

Drawing bed()
{
    const Path footboard =
        svg("M50 560 V415 A32 32 0 1 1 100 415 V450 H500 V415 A32 32 0 1 1 550 415 V560 Q550 575 535 575 "
            "H515 Q500 575 500 560 V530 H100 V560 Q100 575 85 575 H65 Q50 575 50 560Z");
    const Path headboard = svg("M105 400 V140 A28 28 0 1 1 147 135 Q300 -35 453 135 A28 28 0 1 1 495 140 V400Z");
    const Path blanket = svg("M75 470 L112 325 Q118 300 145 298 Q300 268 455 298 Q482 300 488 325 L525 470Z");
    const Art fold = stroke(svg("M100 318 Q300 272 500 318"), cream, 50).clippedTo(grow(blanket, -3));
    const Path pillow = svg("M150 175 Q300 150 450 175 Q432 245 450 320 H150 Q168 245 150 175Z");
    const Art horn = fill(polygon({{238, 185}, {228, 108}, {285, 155}}, 7), yellow);
    const Marks asleep = both(line(svg("M252 208 q18 22 36 0"), ink, 7)) + smile({300, 246}, 36);
    // Shared by the blanket and its stars, so that the stars move with the cloth. The pivot lies
    // on the blanket's lower edge at y 470, which therefore stays in place.
    const Joint breath{{300, 470}, breathe(0.04, 5)};
    const Move dream = [](double t) {
        // One minus cosine runs from 0 to 2, so the bed rises 110 units three times and never
        // sinks below its rest, while it sways twice. The pose is zero at t = 0 and at t = 1, so
        // the loop closes.
        return Pose{.y = -55 * (1 - std::cos(6 * pi * t)), .rotation = 5 * std::sin(4 * pi * t)};
    };
    // The steps go from the front of the bed to the back: blanket, head, pillow and headboard each
    // go behind what came before, so their order decides what hides what.
    return {.name = "Bed",
            .subject = "a bed",
            .place = scenery::night,
            .castsShadow = false,
            .dance = {{300, 400}, dream},
            .greeting = "Good night! Sweet dreams!",
            .noise = "CS_SfxWindChime8",
            .steps = {
                {"Draw the end of the bed, with two posts.",
                 shape(footboard, wood) + paint(fill(heart({300, 490}, 52), red))},
                {"Add a warm blanket.", shape(blanket, purple) + paint(fold), Behind, breath},
                {"Who is under it? Draw a head.", both(paint(horn)) + shape(ellipse({300, 225}, 92, 82), teal), Behind},
                {"Draw a soft pillow.", shape(pillow, white), Behind},
                {"Now the top of the bed.", shape(headboard, wood), Behind},
                {"Add a sleepy face.", asleep},
                {"And stars on the blanket!", both(shape(star({205, 392}, 46, 25, 5, 5), yellow)), InFront, breath}}};
}

Drawing rocket()
{
    const Path hull = svg("M300 25 C400 110 425 280 375 440 H225 C175 280 200 110 300 25Z");
    const Move fly = [](double t) {
        // Zero until t = 0.86, then it climbs to 1. Squared below, it starts gently: at t = 0.93
        // it is 0.5 and adds 190 units of height, at t = 1 the whole 760. So this dance ends far
        // above where it began.
        const double liftOff = std::max(0.0, (t - 0.86) / 0.14);
        return Pose{.x = 60 * std::sin(4 * pi * t),
                    .y = -25 * std::sin(10 * pi * t) - 760 * liftOff * liftOff,
                    .rotation = 10 * std::sin(4 * pi * t)};
    };
    // The window's ring is 14 wide on a radius of 74, so its inner edge is at 74 - 7 = 67, and the
    // passenger is clipped to that circle to leave the ring uncovered. The nose line follows the
    // lower edge of the red paint, so the two have to move together.
    return {
        .name = "Rocket",
        .subject = "a rocket",
        .place = scenery::space,
        .castsShadow = false,
        .dance = {{300, 300}, fly},
        .greeting = "Three, two, one, blast off!",
        .noise = "CSV_Ufo1",
        .steps = {{"Draw a tall, pointy body.",
                   shape(hull, white) + paint((fill(svg("M180 0 H420 V115 L372 128 Q300 160 228 128 L180 115Z"), red) +
                                               fill(box({180, 405, 240, 40}), blue))
                                                  .clippedTo(grow(hull, -3)))},
                  {"Add a line for the nose.", line(svg("M230 130 Q300 160 370 130"), shade(red), 8)},
                  {"Now two fins.",
                   both(shape(svg("M220 290 C140 320 105 400 115 500 C150 455 190 440 240 430Z"), red)), Behind},
                  {"Draw a round window.", shape(circle({300, 265}, 74), glass) +
                                               paint(stroke(circle({300, 265}, 74), blue, 14)) +
                                               passenger({300, 265}, circle({300, 265}, 67))},
                  {"And a big flame!",
                   shape(svg("M245 430 C225 500 275 530 300 580 C325 530 375 500 355 430Z"), orange) +
                       paint(fill(svg("M272 440 C265 480 290 500 300 528 C310 500 335 480 328 440Z"), yellow)),
                   Behind,
                   {{300, 435}, breathe(0.2, 30)}}}};
}

Drawing spacesuit()
{
    const Art panel =
        fill(circle({272, 362}, 11), red) + fill(circle({300, 362}, 11), yellow) + fill(circle({328, 362}, 11), green);
    const Move floating = [](double t) {
        return Pose{.y = -40 * std::sin(6 * pi * t), .rotation = 14 * std::sin(4 * pi * t)};
    };
    // Larger than the foot it covers; clipping it to the leg gives the boot the leg's shape. The
    // gloves are made the same way from a circle.
    const Art boot = fill(box({170, 525, 130, 60}), orange);
    const Path leg = thicken(svg("M255 440 L245 540 L220 542"), 74),
               arm = thicken(svg("M225 320 Q150 340 105 275"), 66);
    return {
        .name = "Spacesuit",
        .subject = "an astronaut",
        .place = scenery::space,
        .placeVariant = 1,
        .castsShadow = false,
        .dance = {{300, 300}, floating},
        .greeting = "Let's fly to the moon!",
        .noise = "CSWH_Whistle19",
        .steps = {{"Draw a round helmet.", shape(circle({300, 155}, 130), white)},
                  {"Add a big window.", shape(box({202, 88, 196, 150}, 68), glass) +
                                            paint(fill(ellipse({300, 168}, 82, 64), Color::rgb(0xF5C396)))},
                  {"Now draw the body.",
                   shape(box({200, 255, 200, 215}, 55), white) + paint(fill(box({204, 420, 192, 20}), orange)), Behind},
                  {"Add two arms.",
                   both(shape(arm, white) + paint(fill(circle({95, 262}, 50), orange).clippedTo(grow(arm, -3)))),
                   Behind,
                   {{300, 320}, wobble(10, 8)}},
                  {"And two legs.",
                   both(shape(leg, white) + paint(boot.clippedTo(grow(leg, -3)))),
                   Behind,
                   {{300, 440}, wobble(6, 6)}},
                  {"Draw a box for the buttons.", shape(box({245, 328, 110, 68}, 16), blue) + paint(panel)},
                  {"Add two eyes.", both(eye({268, 148}, 20))},
                  {"And a smile!", smile({300, 190}, 50)}}};
}

Drawing ball()
{
    constexpr Point middle{300, 345}, pole{300, 185};
    const Path round = circle(middle, 222);
    const Path outerSeam = svg("M262 182 Q150 195 80 315"), innerSeam = svg("M276 214 C185 290 170 420 200 541");
    // Runs down the outer seam, out past the ball's edge and back up the inner seam, repeating
    // their points, so a change to either seam has to be made here too. The overshoot goes when
    // the panels are clipped to the ball.
    const Path stripe = svg("M300 185 L262 182 Q150 195 80 315 H40 V600 L200 541 C170 420 185 290 276 214Z");
    const Art top = fill(svg("M80 315 Q150 195 262 182 H338 Q450 195 520 315 V100 H80Z"), teal);
    // Flipping turns x into -x, so the blue stripe is moved back by the sheet's width to mirror
    // the red one. Where no panel lies, the ball's yellow shows.
    const Art panels = top + fill(stripe, red) + fill(stripe, blue).flipped().at(sheet.width, 0);
    return {.name = "Ball",
            .subject = "a beach ball",
            .place = scenery::beach,
            .dance = {foot, bounce(170, 8)},
            .greeting = "Bounce with me!",
            .noise = "CSBO_Boing18",
            .steps = {{"Draw a big circle.", shape(round, yellow) + paint(panels.clippedTo(grow(round, -3)))},
                      {"Add a little circle.", shape(circle(pole, 38), white)},
                      {"Draw two curvy stripes.", both(line(innerSeam, shade(yellow, 0.3), 6))},
                      {"And two more.", both(line(outerSeam, shade(yellow, 0.3), 6))},
                      {"Add two eyes.", both(eye({258, 365}, 27))},
                      {"And a smile!", smile({300, 425}, 76)}}};
}

Drawing teddyBear()
{
    constexpr Color fur = Color::rgb(0xE0A566);
    // The head, ears, eyes and the muzzle with its smile all use this joint, so they tilt as one
    // about the neck. A part added to the face without it would not follow the head.
    const Joint head{{300, 290}, wobble(8, 5)};
    return {
        .name = "TeddyBear",
        .subject = "a teddy bear",
        .place = scenery::partyRoom,
        .dance = {foot, wobble(6, 5)},
        .greeting = "Give me a big hug!",
        .noise = "CSL_LaughBoy1",
        .steps = {
            {"Draw a round head.", shape(ellipse({300, 175}, 138, 120), fur), InFront, head},
            {"Add two round ears.",
             both(shape(circle({185, 78}, 50), fur) + paint(fill(circle({180, 72}, 26), tint(pink)))), Behind, head},
            {"Now a round tummy.",
             shape(ellipse({300, 410}, 118, 138), fur) + paint(fill(ellipse({300, 435}, 66, 76), tint(fur, 0.6))),
             Behind},
            {"Add two arms.", both(limb(svg("M220 355 L110 335"), 76, fur)), Behind, {{300, 350}, wobble(11, 10)}},
            {"And two big feet.", both(shape(oval({182, 510}, 58, 64, -20), fur) +
                                       paint(fill(oval({180, 513}, 32, 38, -20), tint(fur, 0.6))))},
            {"Draw a bow.",
             shape(polygon({{300, 322}, {372, 292}, {372, 362}, {300, 332}, {228, 362}, {228, 292}}, 8), blue) +
                 paint(fill(circle({300, 327}, 17), shade(blue)))},
            {"Add two eyes.", both(eye({245, 150}, 24)), InFront, head},
            {"And a smile!",
             paint(fill(ellipse({300, 220}, 60, 50), tint(fur, 0.6)) + fill(ellipse({300, 198}, 21, 15), ink)) +
                 smile({300, 228}, 70),
             InFront, head}}};
}

Drawing jeep()
{
    const Path body = svg("M95 490 Q70 490 70 465 V215 Q70 185 100 185 H350 Q372 185 380 205 L420 330 H535 Q570 330 "
                          "570 365 V465 Q570 490 545 490Z");
    const Art trim = fill(box({60, 175, 340, 32}), cream).clippedTo(grow(body, -3)) +
                     fill(box({530, 455, 52, 36}, 14), steel) +
                     stroke(polyline({{245, 370}, {280, 370}}), shade(green, 0.4), 10);
    // The passenger is clipped to a plain box, not to the slanted pane. That works because the
    // head is widest, to x 350, at y 310, where the slant is already at about 374.
    return {
        .name = "Jeep",
        .subject = "a jeep",
        .place = scenery::road,
        .dance = {foot, drive},
        .greeting = "Let's go for a ride!",
        .noise = "CSV_CarHorn2",
        .steps = {wheel("Draw a round wheel.", {175, 495}, 76),
                  wheel("And another wheel.", {445, 495}, 76),
                  {"Now draw the body.", shape(body, green) + paint(trim), Behind},
                  {"Add two windows.", shape(box({102, 228, 105, 100}, 16), glass) +
                                           shape(polygon({{238, 228}, {348, 228}, {380, 328}, {238, 328}}, 16), glass) +
                                           passenger({300, 278}, box({238, 228, 140, 97}))},
                  {"Put a spare wheel on the back.", shape(box({22, 290, 80, 140}, 30), Color::rgb(0x575069)), Behind},
                  {"And a light in front!", shape(circle({530, 380}, 27), yellow)}}};
}

Drawing scooter()
{
    const Path tail = svg(
        "M45 480 C40 390 100 345 170 345 H270 Q295 345 292 375 C288 430 300 450 340 450 C400 450 415 380 395 240 H450 "
        "C480 330 480 420 410 490 Q400 500 380 500 H65 Q45 500 45 480Z");
    // The brown grip retraces the handle's last stretch, from x 352 to 320, so a change to the
    // handle's path needs the same change there. The dance has to stay drive, as the wheels roll
    // by it.
    return {
        .name = "Scooter",
        .subject = "a scooter",
        .place = scenery::road,
        .placeVariant = 1,
        .dance = {foot, drive},
        .greeting = "Off we go!",
        .noise = "CSV_CycleBell1",
        .steps = {
            wheel("Draw a round wheel.", {150, 502}, 68),
            wheel("And another wheel.", {490, 502}, 68),
            {"Now draw the curvy body.", shape(tail, teal) + paint(stroke(svg("M105 398 H215"), cream, 14)), Behind},
            {"Add a cover for the wheel.", shape(svg("M400 490 C395 385 545 365 578 470 Z"), teal), Behind},
            {"Draw a soft seat.", shape(box({100, 292, 195, 62}, 28), brown), Behind},
            {"Now the handle.",
             limb(svg("M422 250 L405 150 L320 135"), 36, steel) + paint(stroke(svg("M352 141 L320 135"), brown, 34)),
             Behind},
            {"And a round light!", shape(circle({462, 180}, 48), yellow) + shine({475, 165}, 28, -30), Behind}}};
}

} // namespace

// The functions above are in an unnamed namespace, so this list is the only way to them from
// outside, and a new drawing has to be added here. Each call builds them all afresh.
std::vector<Drawing> things()
{
    return {colaCup(), cupcake(), bed(), rocket(), spacesuit(), ball(), teddyBear(), jeep(), scooter()};
}

} // namespace studio::lesson
