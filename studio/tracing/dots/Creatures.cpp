// The animals and the birds.

#include "studio/kit/art/Arrange.h"
#include "studio/kit/things/Eyes.h"
#include "studio/tracing/dots/Acts.h"

namespace studio::dots {
namespace {

using namespace palette;
using acts::lift;
using moves::wobble;

/// A body seen from the front, under a head whose chin is at about y = 100.
std::vector<Part> sitting(const Art& head, Color fur, Color chest, const Art& tail)
{
    // Only the right haunch and foot are drawn here, and withMirrorImage() below supplies the left
    // pair. They go in before the torso, which covers their inner edges.
    const Art side =
        fill(ellipse({190, 390}, 130, 110), shade(fur, 0.12)) + fill(box({170, 430, 180, 70}, 35), shade(fur, 0.12));
    const Art leg = fill(box({24, 200, 120, 300}, 50), fur) + fill(box({14, 430, 140, 70}, 35), chest);
    const Art body =
        withMirrorImage(side) +
        fill(svg("M-150 -40 H150 C250 150 250 400 170 480 H-170 C-250 400 -250 150 -150 -40z"), shade(fur, 0.05)) +
        fill(ellipse({0, 190}, 110, 190), chest) + withMirrorImage(leg);
    // Parts are painted in order, so the tail stays behind the body and the head lies over the
    // neckline. Each moving part carries the point it turns about. {0, 40} is a little above the
    // chin, so the head rocks without parting from the body, and a tail should begin near {240,
    // 420} or it will seem to swing loose.
    return {{tail, {240, 420}, wobble(12, 4)}, {body}, {head, {0, 40}, wobble(9, 2)}};
}

std::vector<Part> wolf()
{
    const Color fur = Color::rgb(0x9B9B9B), chest = Color::rgb(0xE6E6E6);
    // The path is kept apart from its fill because the pale tip is cut from the same shape.
    // Intersecting it with the circle means the tip cannot stick out of the tail, even if the
    // curve is changed.
    const Path brush = svg("M230 450 C480 480 600 280 520 60 C400 130 380 300 230 330z");
    return sitting(picture("wolf", 620).at(0, -200), fur, chest,
                   fill(brush, fur) + fill(intersect(brush, circle({540, 60}, 130)), chest));
}

std::vector<Part> lion()
{
    const Color fur = Color::rgb(0xFFB02E);
    // The stroke ends at {470, 200} and the tuft starts at {470, 230}, so the two overlap and no
    // gap shows where they meet.
    return sitting(picture("lion", 620).at(0, -200), fur, tint(fur, 0.55),
                   stroke(svg("M240 420 C440 440 480 330 470 200"), fur, 50) +
                       fill(svg("M470 230 C380 200 420 110 480 60 C540 130 550 210 470 230z"), Color::rgb(0x6D4534)));
}

std::vector<Part> rabbit()
{
    const Color fur = Color::rgb(0xD9A273);
    // The ear is drawn with its root near the origin, so turning it by 12 before moving it leans
    // it from the root. The root ends up near y = -330 + 30 = -300, below the top of the skull at
    // -365, and the head painted later hides it.
    const Art ear = (fill(ellipse({0, -170}, 76, 200), fur) + fill(ellipse({0, -160}, 40, 145), tint(pink, 0.3)))
                        .rotated(12)
                        .at(90, -330);
    // One eye, its glint and one side of the muzzle, to be mirrored. The muzzle ellipse reaches
    // from x = -24 to 128, so it and its mirror image overlap at the middle instead of leaving a
    // slit.
    const Art cheek = fill(circle({92, -190}, 26), ink) + fill(circle({84, -200}, 9), white) +
                      fill(ellipse({52, -80}, 76, 60), cream);
    // The mouth is stroked last, so that it covers the top edge of the teeth. The skull ends at y
    // = -160 + 205 = 45, close to the chin that sitting() expects.
    const Art head = fill(ellipse({0, -160}, 235, 205), fur) + withMirrorImage(cheek) +
                     fill(box({-30, -50, 60, 58}, 12), white) +
                     fill(polygon({{-40, -138}, {40, -138}, {0, -84}}, 12), pink) +
                     stroke(svg("M-56 -62 Q-16 -40 0 -90 Q16 -40 56 -62"), brown, 10);
    return sitting(withMirrorImage(ear) + head, fur, cream, fill(circle({335, 360}, 84), white));
}

std::vector<Part> mouse()
{
    const Color skin = Color::rgb(0xFF8687);
    // The clip takes the lower right corner off the picture to make way for a tail that can move
    // by itself. At y = 170 the slanted cut is at about x = 480, so the tail's root at x = 400
    // lies under the picture, which is painted second.
    return {
        {stroke(svg("M400 170 C640 260 720 90 660 -40 C620 -130 680 -210 750 -210"), skin, 44),
         {420, 170},
         wobble(10, 5)},
        {picture("mouse", 1000).clippedTo(polygon({{-600, -600}, {600, -600}, {600, 60}, {400, 243}, {-600, 243}}))}};
}

std::vector<Part> penguin()
{
    // The outline that the picture is cut to. Whatever lies outside it at the sides is dropped,
    // because the flippers are drawn again as parts of their own.
    const Path trunk = unite(unite(circle({0, 140}, 336), box({-296, -520, 592, 520})), box({-345, 310, 690, 220}));
    const Art flipper = fill(svg("M230 -190 C380 -110 520 110 490 220 C440 290 270 150 210 20z"), Color::rgb(0x533566));
    // The second flipper needs its pivot and its lift mirrored as well as its art, or the pair
    // would not rise together. Both pivots lie within the trunk at x = 250 and -250, so the
    // picture painted last hides the joints.
    return {{flipper, {250, -90}, lift(-40, 6)},
            {flipper.flipped(), {-250, -90}, lift(40, 6)},
            {picture("penguin", 1000).clippedTo(trunk)}};
}

/// A plump bird that can beat its wings.
std::vector<Part> perching(Color feathers, Color breast, const Art& beak, const Art& tail)
{
    const Path body = svg("M-160 -420 C-20 -420 50 -320 70 -200 C110 -120 260 -90 340 -90 C340 180 180 340 -40 340 "
                          "C-260 340 -380 180 -380 -40 V-200 C-380 -330 -290 -420 -160 -420z");
    // The leg starts at y = 300 while the body reaches down to 340, so the body painted after it
    // covers the top.
    const Art leg = stroke(svg("M0 300 V470 M-70 476 H30"), orange, 44);
    const Path wing = svg(
        "M-90 -20 C0 -100 180 -40 330 20 C300 70 280 80 250 84 C250 120 210 140 170 140 C100 230 -150 170 -90 -20z");
    return {{tail, {260, 0}, wobble(8, 4)},
            {leg.at(-120, 0) + leg.at(40, 0) + fill(body, feathers) +
             fill(intersect(body, ellipse({-260, 170}, 260, 280)), breast) + beak + things::openEye(50).at(-220, -250)},
            {fill(wing, shade(feathers, 0.2)), {-50, 20}, lift(-70, 8)}};
}

Art fanTail(Color color, double length)
{
    // The rounded root reaches 60 behind the origin, so the three feathers turn about a shared
    // point inside their own width. The tinted outer ones keep the overlapping feathers apart to
    // the eye.
    const Art feather = fill(box({-60, -55, length, 110}, 55), color);
    return (feather.tinted(ink, 0.12).rotated(-2) + feather.rotated(-24) + feather.tinted(ink, 0.12).rotated(-46))
        .at(250, 0);
}

std::vector<Part> bluebird()
{
    const Art beak = fill(polygon({{-360, -270}, {-520, -200}, {-360, -140}}, 16), yellow);
    return perching(blue, tint(orange, 0.25), beak, fanTail(blue, 400));
}

std::vector<Part> dove()
{
    const Color feathers = Color::rgb(0xC9BDF5);
    const Path body = svg("M-300 -150 C-190 -150 -150 -60 -80 -20 C40 30 200 60 330 50 C290 230 100 330 -80 320 "
                          "C-300 300 -440 170 -450 10 C-450 -80 -390 -150 -300 -150z");
    const Path wing =
        svg("M-110 90 C-170 -120 -20 -380 260 -460 C300 -390 270 -320 230 -290 C280 -240 240 -160 190 -140 "
            "C230 -70 170 -10 130 0 C120 130 -70 200 -110 90z");
    const Point shoulder{0, 70};
    // The cosine makes seven whole beats as t goes from 0 to 1, so the wings begin and end fully
    // spread. At t = 1/14 the scale is 0.2 - 0.8 = -0.6, and the negative value turns the wing
    // over to point downwards.
    const Move beat = [](double t) { return Pose{.scaleY = 0.2 + 0.8 * std::cos(14 * pi * t)}; };
    const Art beak = fill(polygon({{-430, -50}, {-570, 20}, {-430, 60}}, 14), orange);
    // The far wing is darker and comes first, to lie behind the body. Both wings share one
    // shoulder and one beat, which keeps them in step.
    return {{fill(wing, shade(feathers, 0.25)).rotated(-24).at(-40, 0), shoulder, beat},
            {fanTail(shade(feathers, 0.1), 380).at(0, 150), {260, 150}, wobble(8, 4)},
            {beak + fill(body, feathers) + fill(intersect(body, ellipse({-220, 270}, 300, 170)), tint(feathers, 0.65)) +
             things::openEye(50).at(-330, -30)},
            {fill(wing, shade(feathers, 0.1)), shoulder, beat}};
}

std::vector<Part> hornbill()
{
    const Color feathers = Color::rgb(0x5B4F7A);
    const Art beak =
        fill(svg("M-240 -400 C-300 -520 -520 -520 -640 -450 C-580 -420 -540 -380 -520 -330 L-330 -330z"), orange) +
        fill(svg("M-310 -360 C-520 -390 -720 -300 -790 -110 C-640 -170 -480 -140 -330 -130z"), yellow) +
        stroke(svg("M-350 -225 Q-580 -260 -730 -160"), orange, 14);
    return perching(feathers, cream, beak, fanTail(tint(purple, 0.35), 480));
}

} // namespace

std::vector<Subject> animals()
{
    using namespace acts;
    // The hand-placed dots run from 0 to 100 on both axes, not in drawing units. Each list goes
    // clockwise from the upper left, and the order matters because the dots are joined in
    // sequence.
    return {
        Subject{stock("gorilla"), callAndLeap(), {-480, -220}}.withDots(
            {{22, 0}, {57, 27}, {94, 36}, {100, 68}, {89, 100}, {62, 78}, {22, 100}, {13, 60}, {0, 26}}),
        Subject{stock("two-hump-camel"), walk(), {-490, -300}}.withDots(
            {{34, 0}, {37, 37}, {78, 21}, {100, 48}, {96, 100}, {64, 100}, {32, 100}, {22, 60}, {0, 27}}),
        {wolf(), call(), {-220, -60}},
        Subject{hinged(stock("dog"), {{47, -494}, {536, -494}, {536, -102}, {400, -110}, {323, -217}, {47, -217}},
                       {375, -125}, wobble(16, 9)),
                callAndLeap(),
                {-490, -160}}
            .withDots({{28, 8}, {47, 32}, {80, 0}, {90, 50}, {95, 100}, {53, 100}, {11, 87}, {25, 55}, {0, 25}}),
        {stock("tiger"), call(), {-490, -60}},
        Subject{hinged(stock("cat"), {{119, -515}, {545, -515}, {545, -47}, {430, -70}, {332, -196}, {119, -281}},
                       {383, -115}, wobble(14, 3)),
                walk(),
                {-490, -90}}
            .withDots(
                {{19, 4}, {41, 41}, {68, 30}, {67, 3}, {100, 22}, {93, 70}, {73, 100}, {29, 100}, {27, 66}, {0, 38}}),
        {stock("ewe"), callAndLeap(), {-490, -190}},
        {lion(), call(), {-260, -80}},
        {mouse(), walk(), {-490, -110}},
        Subject{rabbit(), hopAbout()}.withDots(
            {{20, 0}, {45, 27}, {70, 0}, {72, 52}, {100, 88}, {46, 100}, {0, 97}, {18, 56}}),
    };
}

std::vector<Subject> birds()
{
    using namespace acts;
    return {
        {stock("duck"), walk(), {-470, -280}},
        {stock("baby-chick"), hopAbout()},
        {penguin(), waddle()},
        {dove(), hover()},
        Subject{stock("owl"), rock(Flourish::Notes), {-250, -200}}.withDots(
            {{0, 0}, {50, 4}, {100, 0}, {100, 36}, {98, 70}, {76, 100}, {24, 100}, {2, 70}, {0, 36}}),
        {bluebird(), fly(), {-480, -200}},
        {stock("parrot"), callAndLeap(), {-400, -200}},
        {stock("peacock"), pirouette()},
        {hornbill(), call(), {-760, -180}},
        Subject{stock("flamingo"), dance(), {-350, -380}}.withDots(
            {{22, 0}, {60, 22}, {100, 58}, {52, 100}, {27, 77}, {0, 42}}),
    };
}

} // namespace studio::dots
