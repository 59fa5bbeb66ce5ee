/*
 * Composes ten pictures in page coordinates, with y growing downwards, each a sum of placed
 * sketches in which a later one lies over an earlier one. Small helpers give shared parts, and a
 * scene's larger props are first drawn around an origin of their own, then scaled, turned and set
 * on the page. Things held in a hand are matched by number to the monster's hand point, so moving,
 * scaling or turning the one means working out the other again.
 */
#include "studio/coloring/surprise/Scenes.h"

#include "studio/coloring/surprise/Grubbling.h"

namespace studio::coloring::surprise {

using namespace pages;
using enum Grubbling::Build;
using enum Grubbling::Crest;

namespace {

Sketch sunshine()
{
    return area(star({}, 124, 90, 10, 8)) + area(circle({}, 50));
}

Sketch bigStar()
{
    return area(star({}, 70, 40, 5, 8));
}

Sketch ball(double radius)
{
    return area(circle({}, radius));
}

// The path gives the middle of the stick, which reaches 8 to either side of it.
Sketch stick(std::string_view middle)
{
    return gleam(thicken(svg(middle), 16));
}

// The hat's own zero line lands 26 below the top of the head, at -414, so its brim overlaps the
// forehead. A hat is therefore drawn upwards from zero.
Sketch wearing(const Grubbling& monster, const Sketch& hat)
{
    return monster.sketch() + hat.at(0, Grubbling::headTop + 26);
}

// Only the right-hand panes are given, and mirroring makes them four. The sill starts at 104, 6
// above their foot, so no gap shows.
Sketch window()
{
    return paired(area(box({0, -110, 120, 110})) + area(box({0, 0, 120, 110}))) + gleam(box({-140, 104, 280, 22}, 11));
}

Sketch curtain()
{
    return area("M-40 -40 H230 Q220 300 70 470 Q130 600 120 730 H-40z") + area(box({-40, 436, 136, 70}, 30));
}

// Mirroring is about x = 0, so the curtain first moves half a sheet to the left, and the pair then
// moves back. Each overhangs its own edge of the sheet by 40.
Sketch curtains()
{
    return paired(curtain().at(-sheetSize.width / 2, 0)).at(sheetSize.width / 2, 0);
}

} // namespace

Sketch iceCreamTreat()
{
    const Sketch scoop =
        area(merged({circle({}, 92), circle({-66, 52}, 38), circle({0, 62}, 40), circle({66, 52}, 38)}));
    const Sketch cone = area(polygon({{-92, 0}, {92, 0}, {0, 270}}, 16)) + scoop.at(0, -60) + scoop.at(0, -190, 0.94) +
                        scoop.at(0, -312, 0.86) + line("M4 -440 q4 -30 26 -40") + ball(36).at(0, -412);
    // At scale 1.1 the right hand falls on (760, 678), over the cone, and the monster comes after
    // the cone so that the hand grips it from the front.
    return sky() + sunshine().at(140, 140) + cloud().at(520, 120) + hill(600, 560, 50) + hill(740, 720, -20) +
           cone.at(790, 510, 1, 4) + Grubbling{.rightHand = {300, -120}}.sketch().at(430, 810, 1.1) +
           tulip().at(1010, 850, 1.15);
}

Sketch flyingSaucer()
{
    const Grubbling pilot{.build = Round, .crest = Feelers, .eyes = 3, .rightHand = {250, -340}};
    // The pilot goes between the dome and the two ellipses, which hide its feet. At 0.78 its
    // feelers reach up to about -348, which stays under the dome's peak of -420.
    const Sketch saucer = area("M-120 90 L-270 440 H270 L120 90z") + area("M-270 0 C-320 -560 320 -560 270 0z") +
                          pilot.sketch().at(0, 90, 0.78) + area(ellipse({0, 90}, 200, 84)) +
                          area(ellipse({0, 30}, 400, 84)) + ball(38).at(-230, 28) + ball(38).at(-78, 40) +
                          ball(38).at(78, 40) + ball(38).at(230, 28);
    // The ring is laid first and the ball hides its middle, then the line draws the near edge
    // again across the ball.
    const Sketch planet = area(ellipse({}, 140, 44)) + ball(84) + line("M-84 10 Q0 44 84 10");
    return sky() + planet.at(950, 140, 1, -18) + bigStar().at(120, 120) + bigStar().at(110, 330, 0.85, 20) +
           bigStar().at(1030, 600, 0.9, -12) + hill(720, 740, 30) + area(ellipse({130, 800}, 84, 40)) +
           area(ellipse({990, 810}, 80, 38)) + saucer.at(550, 470);
}

Sketch bubbleBath()
{
    const Grubbling bather{.build = Pear, .crest = Ears, .leftHand = {-250, -330}, .rightHand = {250, -320}};
    const Sketch foam = area(merged({circle({-70, 0}, 56), circle({0, -26}, 70), circle({74, 0}, 54)}));
    const Path tub = svg("M-390 0 H390 C390 190 310 220 200 220 H-200 C-310 220 -390 190 -390 0z");
    const Sketch bath = paired(area(ellipse({250, 232}, 56, 48)) + foam.at(250, -44)) + area(tub) +
                        area(box({-426, -34, 852, 70}, 35)) + area(heart({0, 126}, 130)) +
                        paired(ball(40).at(200, 120));
    const Sketch shower = stick("M0 0 V-400 Q0 -470 -70 -470 H-90") +
                          area("M-170 -380 C-170 -500 -10 -500 -10 -380z").at(-20, -10) +
                          line("M-160 -360 l-10 40 M-110 -360 v44 M-60 -360 l10 40");
    // The bath comes after the bather and covers the feet and lower body, while the raised hands,
    // near y 358 and 368, clear the rim at 546.
    return sky() + flatGround(740) + shower.at(960, 570) + bather.sketch().at(530, 704, 1.05) + bath.at(560, 580) +
           bubble(64).at(120, 130) + bubble(52).at(90, 400) + bubble(50).at(290, 90) + bubble(54).at(1050, 380);
}

Sketch pirateTreasure()
{
    const Sketch hat = area("M-220 0 Q-170 -60 -130 -70 C-100 -200 100 -200 130 -70 Q170 -60 220 0 Q0 -10 -220 0z") +
                       gleam(star({0, -104}, 40, 19, 5, 4));
    const Grubbling pirate{.build = Square, .crest = None, .eyes = 1, .leftHand = {-250, -330}};
    // The balls come between the lid and the box, so the box, whose top is at -150, cuts them off
    // and they look heaped inside.
    const Sketch chest = area("M-150 -150 V-230 C-150 -320 150 -320 150 -230 V-150z") + ball(44).at(-90, -166) +
                         ball(44).at(90, -166) + ball(48).at(0, -186) + area(box({-160, -150, 320, 160}, 16)) +
                         area(box({-40, -150, 80, 96}, 16));
    const Sketch flag = area("M0 -320 q60 -30 100 0 t90 0 v120 q-50 30 -90 0 t-100 0z") + stick("M0 60 V-330");
    return sky() + sunshine().at(985, 130) + cloud().at(690, 180, 0.85) + water(430) + hill(640, 620, 40) +
           flag.at(100, 400) + wearing(pirate, hat).at(370, 800, 1.05) + chest.at(880, 800, 1.05);
}

Sketch wizardSpell()
{
    const Sketch hat = area("M-116 -30 Q-40 -200 70 -280 Q60 -140 116 -30z") + area(ellipse({0, -24}, 200, 42)) +
                       gleam(star({10, -130}, 34, 16, 5, 3));
    const Grubbling wizard{.build = Fluffy, .crest = None, .rightHand = {270, -300}};
    const Sketch cape = area("M-130 -300 Q-290 -160 -300 -10 H300 Q290 -160 130 -300z");
    // Starts at the wizard's right hand, (270, -300), and is placed together with the cape and the
    // wizard, so that all three move as one.
    const Sketch wand = stick("M270 -300 L350 -470") + area(star({364, -500}, 92, 50, 5, 10));
    // The marking's box is wider than the flask and is held to its circle. The box's top, at -90,
    // is the level of the filling.
    const Sketch potion = area(box({-34, -250, 68, 70}, 14)) +
                          area(unite(circle({0, -84}, 88), box({-40, -196, 80, 60}, 8))) +
                          marking(box({-100, -90, 200, 100}), circle({0, -84}, 88));
    return sky() + area(subtract(circle({}, 105), circle({62, -34}, 88))).at(150, 150) + hill(660, 620, 50) +
           (cape + wand + wearing(wizard, hat)).at(430, 800, 1.05) + bigStar().at(1010, 130, 1, 14) +
           bigStar().at(700, 100, 0.85, -14) + bigStar().at(1010, 400, 0.9) + potion.at(940, 830, 1.05);
}

Sketch drumSolo()
{
    const Grubbling drummer{.crest = Spikes, .leftHand = {-240, -290}, .rightHand = {240, -290}};
    const Sketch drum =
        area("M-120 0 V130 Q0 190 120 130 V0z") + area("M-120 20 L0 160 L120 20z") + area(ellipse({}, 120, 44));
    const Sketch bass = ball(140) + area(star({}, 92, 50, 5, 8));
    // Drawn for the right hand only, from (240, -290), and mirrored when placed, so the drummer's
    // two hands must stay mirror images.
    const Sketch beater = stick("M240 -290 L280 -430") + ball(36).at(286, -450);
    return sky() + flatGround(700) + curtains() + (paired(beater) + drummer.sketch()).at(560, 650) + bass.at(560, 710) +
           drum.at(280, 650, 1, 6) + drum.at(840, 650, 1, -6);
}

Sketch rainyDay()
{
    const Path canopy = svg("M-270 0 C-270 -270 270 -270 270 0 q-90 -60 -180 0 q-90 -60 -180 0 q-90 -60 -180 0z");
    const Sketch umbrella = stick("M0 -226 V330") + area(canopy) + marking(ellipse({0, 20}, 92, 224), canopy);
    const Sketch drop = area("M0 -70 C70 20 40 46 0 46 C-40 46 -70 20 0 -70z");
    const Grubbling walker{.build = Round, .crest = None, .eyes = 1, .rightHand = {260, -230}};
    // Turned by -24 degrees, the lower end of the handle, (0, 330), lands near (734, 551), well
    // inside the hand of radius 44 at (730, 560).
    return sky() + cloud().at(170, 130, 1.05) + cloud().at(985, 116, 0.85) + hill(660, 650, 30) +
           area(ellipse({500, 790}, 340, 70)) + umbrella.at(600, 250, 1, -24) + walker.sketch().at(470, 790) +
           drop.at(90, 310) + drop.at(210, 400) + drop.at(100, 520) + drop.at(1030, 290) + drop.at(920, 410) +
           tulip().at(990, 850, 1.2);
}

Sketch soupKitchen()
{
    const Sketch hat = area(merged({circle({-84, -130}, 66), circle({0, -164}, 78), circle({84, -130}, 66),
                                    box({-96, -130, 192, 80})})) +
                       area(box({-104, -66, 208, 68}, 14));
    const Grubbling chef{.build = Pear, .crest = None, .leftHand = {-240, -310}, .rightHand = {260, -270}};
    const Sketch pot = paired(area(box({130, -160, 100, 66}, 30))) +
                       area("M-160 -190 V-50 Q-160 0 -110 0 H110 Q160 0 160 -50 V-190z") +
                       area(ellipse({0, -190}, 166, 46)) + area(heart({0, -70}, 104));
    const Sketch steam = line("M0 0 q-30 -30 0 -60 t0 -60");
    const Sketch carrot = area(ellipse({-120, 0}, 60, 36)) + area("M-80 -44 Q40 -50 140 0 Q40 50 -80 44z");
    // The ground goes in after the chef, where other scenes put it before the monster, and so
    // serves as a counter that hides the feet. The stick is in page coordinates and starts by the
    // right hand, which falls near (643, 487).
    return sky() + window().at(930, 170) + wearing(chef, hat).at(370, 770, 1.05) + flatGround(690) + pot.at(820, 780) +
           stick("M636 476 L760 590") + steam.at(830, 510) + steam.at(910, 520) + carrot.at(230, 790, 1, -6) +
           ball(54).at(490, 790);
}

Sketch kiteAndSkateboard()
{
    const Grubbling skater{
        .build = Square, .crest = Ears, .eyes = 3, .leftHand = {-270, -240}, .rightHand = {260, -320}};
    const Sketch board =
        paired(ball(42).at(150, 74)) + area(thicken(svg("M-270 -16 Q-240 16 -190 16 H190 Q240 16 270 -16"), 62));
    const Sketch kite = line("M0 190 q-50 70 10 130 t0 120") +
                        paired(area("M0 -140 L130 -20 H0z") + area("M0 190 L130 -20 H0z")) +
                        area(star({0, 440}, 60, 36, 5, 8));
    // The string is in page coordinates: with the tilt of -4 degrees the raised hand comes to
    // about (666, 377), so a start at (680, 380) lies within it.
    return sky() + sunshine().at(126, 126, 0.92) + cloud().at(680, 110, 0.8) + hill(600, 560, 50) + hill(760, 700, 0) +
           line("M680 380 Q800 370 920 190") + kite.at(930, 170, 1, 6) +
           (board + skater.sketch().at(0, -16)).at(430, 730, 1, -4);
}

Sketch circusJuggler()
{
    const Grubbling juggler{.build = Fluffy, .eyes = 1, .leftHand = {-270, -280}, .rightHand = {270, -280}};
    Sketch tent, balls;
    // The widest goes first: each narrower triangle covers the middle of the one before, and the
    // shared peak turns them into stripes.
    for (const double half : {700.0, 420.0, 140.0})
        tent += area(polygon({{560, -420}, {560 + half, 720}, {560 - half, 720}}));
    for (const double degrees : {190.0, 228.0, 270.0, 312.0, 350.0}) {
        const Point spot = polar({560, 370}, 290, degrees);
        // Comparing doubles exactly works here because the values come straight from the list
        // above, with no arithmetic between.
        balls += (degrees == 228 || degrees == 312 ? bigStar() : ball(48)).at(spot.x, spot.y);
    }
    const Sketch stand =
        area(polygon({{-190, 0}, {190, 0}, {220, 130}, {-220, 130}}, 14)) + area("M-110 0 L0 130 L110 0z");
    return sky() + tent + flatGround(720) + stand.at(560, 716) + juggler.sketch().at(560, 706, 0.94) + balls +
           (ball(92) + area(star({}, 68, 40, 5, 8))).at(150, 750) +
           (area(polygon({{0, -190}, {84, 0}, {-84, 0}}, 10)) + ball(34).at(0, -196)).at(980, 830);
}

} // namespace studio::coloring::surprise
