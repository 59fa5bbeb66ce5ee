/*
 * Draws thirteen animals, each a Character put together from separate drawings for head, nose,
 * body, limbs and tail. Except for the sheep, they start from furry(), which colours body and
 * limbs, and then add a head, a nose and a tail. Parts are joined with +, and what comes later is
 * painted on top, so the order within an expression matters. Paired features are drawn for the
 * right side and mirrored. Nothing is shared between calls but constants.
 */
#include "studio/pianos/Animals.h"

#include "studio/kit/art/Arrange.h"

namespace studio::pianos {
namespace {

using namespace palette;

constexpr Color earPink = Color::rgb(0xFFB3C1);
constexpr Color hoof = Color::rgb(0x6B5A70);

/// Everything but the head and the tail.
Character furry(std::string name, Color fur, Color belly, Color paws)
{
    // Body, arm and leg are shaded by 0.06, 0.1 and 0.12, so that they stand out from one another
    // and from a head in plain fur. Fields not named here keep their defaults until the caller
    // sets them.
    return {.name = std::move(name),
            .body = roundBody(shade(fur, 0.06), belly),
            .arm = armOf(shade(fur, 0.1), paws),
            .leg = legOf(shade(fur, 0.12), paws)};
}

Art roundEars(Point right, double radius, Color outside, Color inside)
{
    return withMirrorImage(fill(circle(right, radius), outside) + fill(circle(right, radius * 0.58), inside));
}

/// Leaf-shaped, sticking out to the sides.
Art sideEars(Color outside, Color inside, double droop)
{
    // The ear reaches from x -8 to 56, so the origin lies near its root. It has to be turned there
    // before it is moved to the head; the other way round, the turn would swing it out of place.
    const Art ear = fill(ellipse({24, 0}, 32, 18), outside) + fill(ellipse({26, 0}, 20, 9), inside);
    return withMirrorImage(ear.rotated(droop).at(68, -30));
}

Art muzzle(Color color)
{
    return fill(ellipse({0, 36}, 42, 35), color);
}

Art buttonNose(Color color = ink)
{
    // Reaches from about y 10 to 29, the upper half of what muzzle() covers (1 to 71), so the bear
    // and the lion use it without moving it.
    return fill(svg("M-14 13 Q0 7 14 13 Q14 26 0 29 Q-14 26 -14 13z"), color);
}

Art whiskers(Color color)
{
    return withMirrorImage(stroke(svg("M58 30 L100 24 M58 40 L98 48"), color, 4));
}

Art longTail(Color color, double width = 16)
{
    // The tail ends at (66, -34). The tuft below and the tips of the cat's and the tiger's tails
    // are placed by that point and have to move with it.
    return stroke(svg("M0 0 C40 16 66 0 66 -34"), color, width);
}

Art tuftedTail(Color color, Color tuft)
{
    return longTail(color, 11) + fill(ellipse({66, -40}, 13, 18), tuft);
}

/// A disc with a scalloped edge.
Art fluff(double radius, double curl, int curls, Color color)
{
    // The curls sit on the rim and the disc hides their inner halves, so the shape reaches radius
    // + curl. The lion's mane gets to 82 + 27 = 109 before scaling. Too few or too small curls
    // would leave gaps of plain rim between them.
    return rosette(fill(circle({0, -radius}, curl), color), curls) + fill(circle({}, radius), color);
}

} // namespace

Character bearOf(Color fur, Color muzzleColor)
{
    // The name is fixed whatever the colour, so a caller who wants a different character has to
    // rename the result.
    Character bear = furry("bear", fur, muzzleColor, shade(fur, 0.2));
    bear.head = roundEars({62, -60}, 29, fur, muzzleColor) + roundHead(fur) + muzzle(muzzleColor);
    bear.nose = buttonNose();
    bear.tail = fill(circle({22, 0}, 17), fur);
    return bear;
}

Character bear()
{
    return bearOf(Color::rgb(0xB87D55), Color::rgb(0xF3D3A8));
}

Character cat()
{
    const Color fur = Color::rgb(0xB3AEDB);
    Character cat = furry("cat", fur, white, white);
    const Art ear = fill(polygon({{22, -66}, {80, -112}, {84, -24}}, 10), fur) +
                    fill(polygon({{44, -62}, {72, -88}, {74, -42}}, 5), earPink);
    cat.head = withMirrorImage(ear) + roundHead(fur) + muzzle(white) +
               stroke(svg("M0 -68 V-46 M-20 -65 L-17 -50 M20 -65 L17 -50"), shade(fur, 0.25), 8);
    cat.nose = buttonNose(pink).scaled(0.8).at(0, 4) + whiskers(shade(fur, 0.55));
    // The collar is added with +=, because a plain assignment would throw away the body from
    // furry().
    cat.body += stroke(svg("M-38 -42 Q0 -22 38 -42"), red, 11) + fill(circle({0, -24}, 11), yellow);
    cat.tail = longTail(shade(fur, 0.1), 19) + fill(circle({66, -36}, 11), white);
    return cat;
}

Character cow()
{
    const Color hide = Color::rgb(0xFFFDF8);
    Character cow = furry("cow", hide, earPink, hoof);
    const Art head = roundHead(hide);
    // The patches overhang the head, the left one to x -104, so they are cut to its outline below.
    // That is why the head is kept in a variable.
    const Art patches = fill(ellipse({-58, -52}, 46, 34), hoof) + fill(circle({84, -30}, 26), hoof);
    cow.head = withMirrorImage(fill(svg("M28 -68 Q52 -76 52 -106 Q82 -80 58 -52z"), tint(yellow, 0.25))) +
               sideEars(hoof, earPink, -12) + head + patches.clippedTo(head.outline()) +
               fill(ellipse({0, 42}, 58, 38), earPink);
    cow.nose = withMirrorImage(fill(ellipse({22, 24}, 6, 8), shade(pink, 0.25)));
    cow.mouth = {0, 46};
    // Uncut, the left spot would reach x -76, well past the 60 of the ellipse.
    cow.body += (fill(circle({-54, -8}, 22), hoof) + fill(circle({52, 28}, 20), hoof)).clippedTo(ellipse({}, 60, 62));
    cow.tail = tuftedTail(shade(hide, 0.1), hoof);
    return cow;
}

Character dog()
{
    const Color fur = Color::rgb(0xF0C48A);
    Character dog = furry("dog", fur, cream, cream);
    dog.head = roundHead(fur) + fill(ellipse({36, -14}, 25, 28), shade(fur, 0.16)) + muzzle(cream) +
               withMirrorImage(fill(svg("M48 -68 C96 -82 122 -10 108 22 C96 44 70 24 70 -8 Q68 -44 48 -68z"), brown));
    // Enlarging moves the lower edge from 29 to 34.8. The shift of -5 brings it back to about 30,
    // so the nose grows upwards and leaves room below.
    dog.nose = buttonNose().scaled(1.2).at(0, -5);
    dog.body += stroke(svg("M-38 -42 Q0 -22 38 -42"), blue, 12) + fill(circle({0, -24}, 10), yellow);
    dog.tail = stroke(svg("M0 0 Q44 4 54 -30"), brown, 18);
    return dog;
}

Character elephant()
{
    const Color skin = Color::rgb(0x9DBBE0);
    Character elephant = furry("elephant", skin, tint(skin), shade(skin, 0.2));
    const Art ear = fill(ellipse({84, -10}, 46, 62), shade(skin, 0.1)) + fill(ellipse({86, -8}, 31, 45), earPink);
    elephant.head = withMirrorImage(ear) + roundHead(skin).scaled(0.9, 1);
    const Path trunk = svg("M0 8 C-6 70 22 104 58 92 Q80 82 82 60");
    // The same path is stroked twice, 37 and then 29 wide, which leaves a dark edge of 4 on either
    // side. The disc in skin colour then hides the edge at the top, so that the trunk grows out of
    // the face.
    elephant.nose = stroke(trunk, shade(skin, 0.28), 37) + stroke(trunk, tint(skin, 0.14), 29) +
                    fill(circle({0, -2}, 24), skin) + stroke(svg("M-6 36 H8 M-2 52 L11 49"), shade(skin, 0.28), 4);
    elephant.rightEye = {34, -18};
    // Beside the trunk, which starts in the middle and curls to the right.
    elephant.mouth = {-36, 40};
    elephant.tail = tuftedTail(skin, shade(skin, 0.4)).scaled(0.8);
    return elephant;
}

Character frog()
{
    const Color skin = Color::rgb(0x6FD667);
    Character frog = furry("frog", skin, tint(yellow, 0.5), skin);
    frog.head = withMirrorImage(fill(circle({46, -52}, 38), skin)) + fill(ellipse({0, 12}, 98, 64), skin) +
                withMirrorImage(fill(circle({46, -54}, 26), white));
    frog.nose = withMirrorImage(fill(circle({10, 0}, 4), shade(skin, 0.5)));
    // Close to the middle of the white discs at (46, -54); move them together.
    frog.rightEye = {45, -53};
    frog.mouth = {0, 26};
    // The middle finger is the longest, at y 80 against 73 for the outer two. The toes are spread
    // by 1.2 and shifted by 10, to x -6.8, 10 and 26.8.
    for (double toe : {-14, 0, 14}) {
        frog.arm += fill(circle({toe, 80 - std::abs(toe) / 2}, 8), skin);
        frog.leg += fill(circle({toe * 1.2 + 10, 48}, 9), skin);
    }
    return frog;
}

Character goat()
{
    const Color coat = Color::rgb(0xFBF0DC);
    Character goat = furry("goat", coat, white, hoof);
    goat.head = withMirrorImage(fill(svg("M14 -66 C14 -112 56 -128 78 -104 C54 -108 46 -88 46 -58z"), brown)) +
                sideEars(shade(coat, 0.14), earPink, 22) + roundHead(coat).scaled(0.9, 1) +
                fill(svg("M-22 62 Q-16 100 0 112 Q16 100 22 62z"), brown) + muzzle(white) +
                fill(svg("M-22 -74 Q0 -84 22 -74 Q14 -48 0 -42 Q-14 -48 -22 -74z"), wood);
    goat.nose = buttonNose(shade(pink, 0.1)).scaled(0.85).at(0, 3);
    goat.tail = stroke(svg("M0 0 Q30 0 36 -20"), shade(coat, 0.14), 16);
    return goat;
}

Character hippo()
{
    const Color skin = Color::rgb(0xB79CF0);
    Character hippo = furry("hippo", skin, tint(skin), shade(skin, 0.2));
    hippo.head = roundEars({52, -70}, 20, skin, earPink) + fill(ellipse({0, -14}, 72, 64), skin) +
                 fill(box({-90, -6, 180, 88}, 44), tint(skin, 0.35));
    // The teeth start at y 44, just under the mouth at y 42.
    hippo.nose =
        withMirrorImage(fill(ellipse({30, 14}, 8, 10), shade(skin, 0.35)) + fill(box({25, 44, 15, 18}, 6), white));
    hippo.rightEye = {28, -32};
    hippo.mouth = {0, 42};
    hippo.tail = stroke(svg("M0 0 Q30 4 40 -12"), skin, 12);
    return hippo;
}

Character lion()
{
    const Color fur = Color::rgb(0xFFC94D);
    const Color mane = Color::rgb(0xD9773B);
    Character lion = furry("lion", fur, cream, tint(fur, 0.3));
    // The mane comes first, so that ears and face lie in front of it.
    lion.head = fluff(82, 27, 12, mane).scaled(1.06, 0.94).at(0, -6) + roundEars({54, -58}, 21, fur, earPink) +
                roundHead(fur).scaled(0.9, 0.96) + muzzle(cream);
    lion.nose = buttonNose(shade(mane, 0.4));
    lion.tail = tuftedTail(fur, mane);
    return lion;
}

Character monkey()
{
    const Color fur = Color::rgb(0x9C6644);
    const Color skin = Color::rgb(0xFFD9B0);
    Character monkey = furry("monkey", fur, skin, skin);
    monkey.head = roundEars({88, 0}, 27, fur, skin) + roundHead(fur) + stroke(svg("M0 -72 Q-4 -94 14 -96"), fur, 11) +
                  withMirrorImage(fill(circle({29, -12}, 36), skin)) + fill(ellipse({0, 32}, 66, 39), skin);
    monkey.nose = withMirrorImage(fill(circle({7, 17}, 4), fur));
    monkey.rightEye = {30, -12};
    monkey.tail = stroke(svg("M0 0 C50 24 88 0 82 -30 C76 -54 48 -46 56 -26"), fur, 13);
    return monkey;
}

Character pig()
{
    const Color skin = Color::rgb(0xFFAFC0);
    const Color dark = Color::rgb(0xF5819F);
    Character pig = furry("pig", skin, tint(skin), dark);
    pig.head = withMirrorImage(fill(polygon({{26, -70}, {90, -98}, {84, -26}}, 14), dark)) + roundHead(skin);
    pig.nose = fill(ellipse({0, 15}, 29, 20), dark) + withMirrorImage(fill(ellipse({10, 15}, 5, 8), shade(dark, 0.5)));
    pig.rightEye = {38, -16};
    pig.mouth = {0, 45};
    pig.tail = stroke(svg("M10 0 C50 10 60 -26 42 -26 C26 -24 40 8 68 -8"), dark, 8);
    return pig;
}

Character sheep()
{
    const Color skin = Color::rgb(0xF2CFB0);
    const Color wool = white;
    // Does without furry(), since the body is wool and only the limbs take the skin colour.
    // Designated initialisers have to follow the order in which Character declares its fields.
    return {.name = "sheep",
            .head = fluff(70, 24, 11, wool).at(0, -8) + sideEars(shade(skin, 0.12), earPink, 18) +
                    fill(ellipse({0, 10}, 72, 66), skin) + fluff(26, 18, 7, wool).scaled(1.3, 0.75).at(0, -60),
            .nose = buttonNose(shade(pink, 0.1)).scaled(0.8).at(0, 5),
            .body = fluff(48, 19, 10, shade(wool, 0.07)),
            .arm = armOf(shade(skin, 0.08), hoof),
            .leg = legOf(shade(skin, 0.08), hoof),
            .tail = fluff(10, 9, 6, wool).at(34, -4),
            .rightEye = {30, -4}};
}

Character tiger()
{
    const Color fur = Color::rgb(0xFF9636);
    const Color stripe = shade(brown, 0.6);
    Character tiger = furry("tiger", fur, cream, cream);
    const Art head = roundHead(fur);
    const Art stripes = withMirrorImage(fill(svg("M92 -30 L58 -18 L92 -12z M92 -2 L66 4 L92 14z"), stripe)) +
                        fill(svg("M-30 -66 H30 L0 -54z M-22 -48 H22 L0 -37z"), stripe);
    // The side stripes start at x 92 and are cut to the head's outline, so they end exactly at its
    // edge. The muzzle is painted after them and stays plain.
    tiger.head = roundEars({60, -60}, 25, fur, cream) + head + stripes.clippedTo(head.outline()) + muzzle(white);
    tiger.nose = buttonNose(stripe);
    tiger.body += withMirrorImage(fill(svg("M58 -12 L38 -4 L60 4z M57 18 L40 24 L51 33z"), stripe));
    tiger.tail = longTail(fur, 18) + fill(circle({66, -34}, 10), stripe) + stroke(svg("M44 -3 L50 8"), stripe, 7);
    return tiger;
}

} // namespace studio::pianos
