/*
 * Draws eleven Christmas characters for use as puppets. Ten are written out as a Character in one
 * expression, with small helpers for scarf, belt, buttons and nose; the polar bear instead
 * recolours and dresses the bear from Animals.h. Within an expression later parts cover earlier
 * ones, so hair, beards and hats depend on their place in the sum. Fields that a character leaves
 * out, such as a tail, keep their defaults.
 */
#include "studio/pianos/ChristmasFolk.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/cast/Hats.h"
#include "studio/pianos/Animals.h"

namespace studio::pianos {
namespace {

using namespace palette;

constexpr Color fairSkin = Color::rgb(0xFFD9B8);
constexpr Color darkSkin = Color::rgb(0xC98F62);
constexpr Color boots = Color::rgb(0x55466B);
constexpr Color snow = Color::rgb(0xF7FBFF);

Art scarf(Color color)
{
    // The hanging end comes first and a little darker, so that the band round the neck crosses
    // over it.
    return stroke(svg("M24 -32 L32 8"), shade(color, 0.12), 22) + stroke(svg("M-42 -44 Q0 -22 42 -44"), color, 22);
}

Art belt()
{
    // Centred on x 0, so it can be moved up or down, or widened together with a body, and the
    // buckle stays in the middle.
    return fill(box({-59, 4, 118, 20}, 6), boots) + stroke(box({-13, 3, 26, 22}, 4), yellow, 6);
}

Art buttons(Color upper, Color lower)
{
    return fill(circle({0, -6}, 9), upper) + fill(circle({0, 24}, 9), lower);
}

Art snubNose(Color skin)
{
    // Mixed from the skin colour, so pass the one used for the head.
    return fill(ellipse({0, 16}, 11, 9), skin.mixed(red, 0.45));
}

} // namespace

Character angel()
{
    const Color hair = Color::rgb(0x5E4238);
    const Color gown = tint(pink, 0.25);
    const Art wing = fill(svg("M30 -30 C70 -90 128 -78 124 -44 Q122 -22 104 -18 Q106 6 82 6 Q72 30 36 14z"), white);
    // The wings belong to the body and come before the gown, which covers their roots. In the
    // head, the side curls lie behind the face and the fringe in front of it.
    return {.name = "angel",
            .head = withMirrorImage(fill(circle({80, -44}, 29), hair)) + roundHead(darkSkin) +
                    fill(svg("M-88 0 C-96 -106 96 -106 88 0 Q60 -22 0 -54 Q-60 -22 -88 0z"), hair) +
                    stroke(ellipse({0, -100}, 46, 11), yellow, 10),
            .nose = snubNose(darkSkin),
            .body = withMirrorImage(wing) + fill(polygon({{-34, -56}, {34, -56}, {70, 64}, {-70, 64}}, 18), gown) +
                    fill(star({0, 12}, 24, 12, 5, 3), yellow),
            .arm = armOf(gown, darkSkin),
            .leg = legOf(darkSkin, yellow),
            .rightEye = {34, -4}};
}

Character elf()
{
    const Art ear = fill(polygon({{74, -18}, {122, -30}, {82, 30}}, 7), shade(fairSkin, 0.05));
    // The hat follows the orange hair and covers its upper part.
    return {.name = "elf",
            .head = withMirrorImage(ear) + roundHead(fairSkin) + fill(ellipse({0, -46}, 76, 20), orange) +
                    cast::bobbleHat(firGreen).at(0, -56),
            .nose = snubNose(fairSkin),
            .body = roundBody(firGreen, firGreen) + belt() +
                    fill(svg("M-46 -44 L-36 -16 L-18 -32 L0 -10 L18 -32 L36 -16 L46 -44z"), berryRed),
            .arm = armOf(shade(firGreen, 0.1), fairSkin),
            .leg = legOf(white, berryRed) + stroke(svg("M-14 20 H14"), berryRed, 7) + fill(circle({32, 30}, 8), yellow),
            .rightEye = {34, -4}};
}

Character gingerbread()
{
    const Color dough = Color::rgb(0xD4914E);
    // Four steps of 6.5 lead from x -13 to 13, so the zigzag is centred on the origin and .at()
    // can set its middle on an arm or a leg.
    const Art icing = stroke(svg("M-13 0 l6.5 -5 l6.5 5 l6.5 -5 l6.5 5"), white, 5);
    // Arms and legs are thick strokes in the dough colour instead of armOf() and legOf(), which
    // take a second colour for the ends.
    return {.name = "gingerbread",
            .head = roundHead(dough) + stroke(svg("M-54 -44 q9 -20 22 -10 q10 -18 22 -4 q12 -16 22 0 q14 -12 20 4 "
                                                  "q16 -6 22 10"),
                                              white, 8),
            .body = roundBody(shade(dough, 0.06), shade(dough, 0.06)) + buttons(firGreen, yellow).at(0, 8) +
                    withMirrorImage(fill(polygon({{0, -32}, {32, -48}, {32, -14}}, 5), berryRed)),
            .arm = stroke(polyline({{0, 0}, {0, 62}}), dough, 38) + icing.at(0, 56),
            .leg = stroke(polyline({{0, 0}, {4, 34}}), dough, 42) + icing.at(3, 34),
            .mouth = {0, 26}};
}

Character littleStar()
{
    // The head is itself a star, so the face has to fit into its inner part; eyes and mouth are
    // set close to the middle for that.
    return {.name = "star",
            .head = fill(star({0, 8}, 132, 80, 5, 16), yellow),
            .body = roundBody(blue, tint(blue)) + fill(star({0, 22}, 18, 9, 5, 2), white),
            .arm = armOf(shade(blue, 0.1), yellow),
            .leg = legOf(shade(blue, 0.12), yellow),
            .rightEye = {30, -6},
            .mouth = {0, 24}};
}

Character littleTree()
{
    const auto bauble = [](Point place, Color color) { return fill(circle(place, 10), color); };
    // The upper tier reaches down to y -26 and the lower one up to y -84, so they overlap and
    // leave no gap. The upper is painted later and in a lighter green, which keeps its edge
    // visible.
    return {.name = "tree",
            .head = fill(polygon({{0, -84}, {112, 76}, {-112, 76}}, 16), firGreen) +
                    fill(polygon({{0, -112}, {66, -26}, {-66, -26}}, 12), tint(firGreen, 0.15)) +
                    fill(star({0, -104}, 27, 13, 5, 3), yellow) + bauble({-22, -44}, berryRed) +
                    bauble({16, -62}, white) + bauble({74, 58}, yellow) + bauble({-74, 58}, pink),
            .body = fill(polygon({{0, -110}, {92, 54}, {-92, 54}}, 16), shade(firGreen, 0.14)) +
                    stroke(svg("M-52 -6 Q0 40 62 14"), yellow, 7) + bauble({-40, 34}, berryRed) +
                    bauble({28, -6}, blue),
            .arm = armOf(shade(firGreen, 0.22), berryRed),
            .leg = legOf(brown, berryRed),
            .rightEye = {26, 2},
            .mouth = {0, 32}};
}

Character nutcracker()
{
    const Color navy = Color::rgb(0x4560C4);
    // The yellow band, y -52 to -32, is painted over the hat's lower edge at y -38. The moustache
    // is part of the nose and ends near y 36, so the mouth is lowered to 45 to stay clear of it.
    return {.name = "nutcracker",
            .head = withMirrorImage(fill(ellipse({80, 4}, 20, 42), white)) + roundHead(fairSkin).scaled(0.92, 1) +
                    fill(polygon({{-70, -120}, {70, -120}, {74, -38}, {-74, -38}}, 14), navy) +
                    fill(box({-80, -52, 160, 20}, 10), yellow) + fill(star({0, -86}, 22, 11, 5, 2), yellow),
            .nose = withMirrorImage(fill(svg("M0 22 Q22 14 46 24 Q24 44 0 32z"), boots)) + snubNose(fairSkin),
            .body =
                roundBody(berryRed, berryRed) + stroke(svg("M-22 -26 H22 M-22 -10 H22"), yellow, 7) + belt().at(0, 6),
            .arm = armOf(shade(berryRed, 0.1), white),
            .leg = legOf(navy, boots),
            .rightEye = {32, -6},
            .mouth = {0, 45}};
}

Character penguin()
{
    const Color coat = Color::rgb(0x4D4A78);
    // Two white discs of radius 38, centred 31 to either side, overlap in the middle and join the
    // ellipse below them into one face. The wings are plain ellipses in the coat colour, without
    // hands.
    return {.name = "penguin",
            .head = roundHead(coat) + withMirrorImage(fill(circle({31, -4}, 38), white)) +
                    fill(ellipse({0, 32}, 68, 40), white) + cast::bobbleHat(teal).scaled(0.85).at(0, -62),
            .nose = fill(polygon({{-20, 10}, {20, 10}, {0, 34}}, 6), orange),
            .body = roundBody(coat, white) + scarf(yellow),
            .arm = fill(ellipse({0, 38}, 18, 46), coat),
            .leg = legOf(coat, orange),
            .rightEye = {32, -6},
            .mouth = {0, 40}};
}

Character polarBear()
{
    Character bear = bearOf(snow, tint(blue, 0.78));
    // bearOf() calls every bear "bear"; without this line the polar bear would share the brown
    // one's name.
    bear.name = "polarbear";
    bear.body += scarf(berryRed);
    return bear;
}

Character reindeer()
{
    const Color fur = Color::rgb(0xBF8256);
    const Color pale = Color::rgb(0xF6DDBA);
    // One path with three strokes: the stem and two prongs that start on or near it.
    const Art antler = stroke(svg("M34 -62 Q44 -100 76 -120 M48 -92 L34 -120 M60 -104 L90 -94"), shade(fur, 0.45), 13);
    const Art ear = fill(ellipse({24, 0}, 28, 17), fur) + fill(ellipse({26, 0}, 17, 8), pale);
    // .rotated() and .at() apply to the ear alone, since the antler is already drawn in its final
    // place. The glint on the nose sits off centre and is not mirrored, so the light comes from
    // one side.
    return {.name = "reindeer",
            .head = withMirrorImage(antler + ear.rotated(-22).at(66, -34)) + roundHead(fur) +
                    fill(ellipse({0, 38}, 52, 37), pale),
            .nose = fill(circle({0, 14}, 19), berryRed) + fill(circle({-6, 8}, 5), white.withAlpha(0.7)),
            .body = roundBody(shade(fur, 0.06), pale) + stroke(svg("M-38 -42 Q0 -22 38 -42"), firGreen, 12) +
                    fill(circle({0, -22}, 12), yellow),
            .arm = armOf(shade(fur, 0.1), boots),
            .leg = legOf(shade(fur, 0.1), boots),
            .tail = fill(ellipse({26, -6}, 18, 12), pale),
            .rightEye = {36, -16},
            .mouth = {0, 45}};
}

Character santa()
{
    const Art beard = fill(svg("M-86 -22 Q-70 34 0 26 Q70 34 86 -22 C108 30 84 66 58 76 Q40 106 0 108 Q-40 106 -58 76 "
                               "C-84 66 -108 30 -86 -22z"),
                           white);
    // The beard covers the lower face and the hat goes on last. The moustache is slightly shaded,
    // or it would vanish against the white beard, and the mouth at y 50 lies on the beard below
    // it. The brackets round the body make the belt widen by 1.14 along with the coat.
    return {.name = "santa",
            .head = roundHead(fairSkin) + beard + cast::bobbleHat(berryRed).scaled(1.12).at(0, -50),
            .nose =
                withMirrorImage(fill(svg("M0 20 Q24 12 48 32 Q22 48 0 34z"), shade(snow, 0.07))) + snubNose(fairSkin),
            .body = (roundBody(berryRed, berryRed) + belt().at(0, 10)).scaled(1.14, 1),
            .arm = armOf(shade(berryRed, 0.1), white),
            .leg = legOf(shade(berryRed, 0.12), boots),
            .rightEye = {32, -8},
            .mouth = {0, 50}};
}

Character snowman()
{
    const Color shaded = tint(blue, 0.84);
    // Crown, band and brim are joined in brackets first, so that the hat tilts and moves as one
    // piece. The brim comes last and covers the lower edge of the band. The carrot points only to
    // the right, from x -8 to 54, and so is not mirrored. The scarf is added after the body is
    // scaled and keeps its own size.
    return {.name = "snowman",
            .head =
                roundHead(snow) + (fill(box({-48, -62, 96, 60}, 12), boots) + fill(box({-48, -24, 96, 16}), berryRed) +
                                   fill(box({-74, -10, 148, 18}, 9), boots))
                                      .rotated(-8)
                                      .at(-6, -60),
            .nose = fill(polygon({{-8, 4}, {54, 20}, {-8, 28}}, 6), orange),
            .body = roundBody(shaded, snow).scaled(1.1, 1.04) + buttons(boots, boots).at(-4, 12) + scarf(firGreen),
            .arm = stroke(polyline({{0, 0}, {0, 56}}), brown, 12) + fill(circle({0, 64}, 18), berryRed),
            .leg = legOf(shaded, snow),
            .mouth = {0, 42}};
}

} // namespace studio::pianos
