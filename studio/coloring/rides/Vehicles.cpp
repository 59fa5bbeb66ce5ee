/*
 * Builds the vehicles of the rides as clips around the origin, in a box 400 high that spans y =
 * -200 to 200. A typical builder fills a body from back to front, with glass and riders first and
 * the hull over them, and passes it to assembled() or onWheels(), which set it moving inside a
 * still outer clip. The carriage puts its own clip together, since its horses and wheels are
 * separate children. Loops are held to the beat of the game, so a new moving piece needs onBeat()
 * too.
 */
#include "studio/coloring/rides/Vehicles.h"

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"

namespace studio::coloring::rides {
namespace {

using namespace palette;

constexpr Color glass = Color::rgb(0xD6F1FF);
constexpr int cycle = 48;
/// What moves on a vehicle waiting to be coloured changes pose on one beat, so that the frames between paint nothing.
constexpr int beat = gameBeat.frames;

/// The game measures this box, which is 400 high.
Clip chassis(double width, int frames)
{
    Clip clip(frames);
    clip.add(touchArea(box(Rect::around({}, width, 400)))).deaf();
    return clip;
}

/// The game stops the vehicle, so whatever moves lies in a clip of its own.
Clip assembled(double width, const Clip& body, const Move& ride)
{
    Clip clip = chassis(width, 1);
    // The ride moves the body as a whole, while the outer clip with its measured box has one frame
    // and stays still.
    clip.add(Clip::looping(body, cycle, ride).onBeat(beat));
    return clip;
}

// Call this before adding the hull, which then hides the legs. The feet are the rider's origin, so
// another scale leaves them where they are.
void seat(Clip& body, cast::Member member, Point feet, double scale, cast::Act act = cast::Act::Drive)
{
    body.add(cast::actAt(gameBeat, member, act, {.shadow = false})).scaled(scale).at(feet);
}

Art tyre(double radius, Color hub)
{
    // The parts are fractions of the radius, so the dots keep clear of hub and rim at any size.
    // For 62, the cream disc ends at 37.2 and the hub at 10.5, and the dots lie between 16.7 and
    // 30.4.
    return fill(circle({}, radius), ink) + fill(circle({}, radius * 0.6), cream) +
           rosette(fill(circle({radius * 0.38, 0}, radius * 0.11), hub), 3) + fill(circle({}, radius * 0.17), hub);
}

Clip onWheels(double width, const Clip& body, double axle, double radius, Color hub)
{
    Clip clip = assembled(width, body, moves::bob(2, 4));
    // A wheel's lowest point comes to 198 whatever its radius, just inside the box that ends at
    // 200; a radius of 62 puts the centre at 136. The wheels belong to the outer clip, so the
    // bobbing body does not lift them.
    clip.add("tyre1", tyre(radius, hub)).at(-axle, 198 - radius);
    clip.add("tyre2", tyre(radius, hub)).at(axle, 198 - radius);
    return clip;
}

// The glass takes 0.74 of the radius. Whoever looks out of it is confined to a circle of that
// size, so the two numbers go together.
Art porthole(double radius, Color rim)
{
    return fill(circle({}, radius), rim) + fill(circle({}, radius * 0.74), glass);
}

/// Four poses to a turn, on the beat.
Clip propeller(double length)
{
    // The blade is foreshortened instead of turned: at quarters of the loop its height is 1, 0.79,
    // 0.3 and 0.79. The absolute value makes the end meet the start, and the 0.3 keeps the blade
    // from vanishing.
    return Clip::looping(fill(ellipse({}, 11, length), tint(ink, 0.35)), 4 * beat,
                         [](double t) { return Pose{.scaleY = 0.3 + 0.7 * std::abs(std::cos(pi * t))}; })
        .onBeat(beat);
}

Clip horse(Color coat, Color mane)
{
    constexpr int frames = 10;
    // The hoof ends at 102 and the leg hangs from y = -104, so the horse stands on its origin and
    // can be placed by its feet.
    const Art leg = stroke(svg("M0 0 V84"), coat, 28) + fill(box({-16, 80, 34, 22}, 8), ink);
    Clip clip(frames);
    // Inner and outer legs swing half a loop apart, and the inner pair is darkened. They come
    // before the trunk, which covers their tops.
    for (const auto& [x, phase] : {std::pair{-52.0, 0.0}, {-34.0, 0.5}, {40.0, 0.5}, {58.0, 0.0}})
        clip.add(phase > 0 ? leg.tinted(ink, 0.15) : leg).at(x, -104).loop(moves::wobble(32, 1, phase));
    clip.add(fill(svg("M-70 -150 C-140 -170 -130 -80 -124 -56 C-86 -80 -96 -120 -70 -128z"), mane) +
             fill(discs({{{58, -256}, 24}, {{38, -228}, 24}, {{26, -194}, 24}}), mane) +
             fill(box({-80, -166, 164, 88}, 44), coat) + stroke(svg("M52 -140 L76 -226"), coat, 54) +
             fill(polygon({{62, -250}, {68, -298}, {94, -256}}, 6), coat) +
             stroke(svg("M84 -232 L130 -208"), coat, 62) + fill(circle({136, -205}, 30), tint(coat, 0.5)) +
             fill(discs({{{96, -238}, 7}, {{148, -212}, 4}}), ink) + stroke(svg("M122 -194 q10 8 22 3"), ink, 4) +
             fill(svg("M-34 -168 H22 V-128 Q-6 -108 -34 -128z"), red))
        .loop(moves::bob(5));
    return clip.onBeat(beat);
}

} // namespace

Clip bus()
{
    const Path shell =
        svg("M-270 110 V-130 Q-270 -190 -210 -190 H170 Q226 -190 236 -130 L246 -30 Q276 -24 276 20 V110z");
    Path windows;
    // The windows begin at -244, -86 and 72, which puts their middles at -174, -16 and 142, where
    // the riders sit. Moving one means moving the other.
    for (int i = 0; i < 3; ++i)
        windows.append(box({-244 + 158.0 * i, -156, 140, 140}, 24));
    Clip body;
    body.add(fill(windows, glass));
    seat(body, cast::Rosie, {-174, 4}, 0.37, cast::Act::Wave);
    seat(body, cast::Minty, {-16, 4}, 0.37, cast::Act::Clap);
    seat(body, cast::Plum, {142, 4}, 0.38);
    // The shell has holes for the windows, so it can go over the riders and still show them. Their
    // feet, at y = 4, are below the sills at -16 and stay hidden.
    body.add(fill(subtract(shell, windows), yellow) + fill(box({-270, 16, 546, 26}), orange) +
             fill(box({-282, 96, 570, 36}, 18), red) + fill(circle({254, 66}, 17), white) +
             fill(box({-276, 52, 20, 32}, 8), red));
    return onWheels(580, body, 156, 62, red);
}

Clip tugboat()
{
    const Path hull = svg("M-260 50 H140 Q200 14 270 14 Q260 176 150 184 H-180 Q-250 170 -260 50z");
    Clip body;
    body.add(fill(box({-160, -150, 66, 100}, 10), yellow) + fill(box({-160, -128, 66, 22}), red) +
             fill(box({-200, -60, 190, 120}, 14), cream) + fill(box({-216, -76, 222, 30}, 15), blue) +
             porthole(30, blue).at(-150, 2) + porthole(30, blue).at(-66, 2));
    // Smoke drifts just above the funnel, whose top is at y = -150.
    body.add(Clip::looping(scenery::cloud().width(70), cycle, moves::drift(12)).onBeat(beat)).at(-150, -172);
    seat(body, cast::Mango, {100, 84}, 0.58, cast::Act::Wave);
    // The hull comes after the rider, whose feet at y = 84 it hides. Its dark bottom is a plain
    // box trimmed to the hull.
    body.add(fill(hull, red) + fill(intersect(hull, box({-280, 134, 560, 60})), shade(red)) +
             stroke(svg("M-260 52 H140 Q200 16 270 16"), white, 20) + picture("ring-buoy", 76).at(-40, 104) +
             stroke(svg("M-250 182 q32 -22 64 0 t64 0 t64 0 t64 0 t64 0 t64 0 t64 0"), tint(blue, 0.75), 18));
    return assembled(560, body, moves::wobble(2));
}

Clip rocket()
{
    const Path hull = svg("M-190 -70 C-60 -160 170 -140 320 0 C170 140 -60 160 -190 70z");
    const Art fin = fill(svg("M-40 -110 Q-120 -190 -240 -180 Q-190 -130 -180 -60z"), red);
    const Art flame = fill(svg("M0 -52 Q-80 -56 -120 0 Q-80 56 0 52z"), orange) +
                      fill(svg("M0 -28 Q-46 -30 -70 0 Q-46 30 0 28z"), yellow);
    Clip body, cockpit;
    // The flame's root lies at its own origin and goes to x = -206, where the nozzle, from -220 to
    // -170, is added over it and hides the joint.
    body.add(Clip::looping(flame, 8, moves::pulse(0.12)).onBeat(beat)).at(-206, 0);
    body.add(fin + fin.scaled(1, -1) + fill(box({-220, -58, 50, 116}, 14), purple) + fill(hull, white) +
             fill(intersect(hull, box({-200, 70, 540, 90})), tint(purple, 0.75)) +
             fill(intersect(hull, circle({370, 0}, 180)), red) + porthole(104, blue).at(30, 0) +
             fill(star({-126, 0}, 36, 18, 5, 4), yellow));
    seat(cockpit, cast::Pickle, {0, 104}, 0.42);
    // The cockpit is drawn about the middle of the porthole and moves there with its mask. The
    // radius of 77 is that of the glass, 0.74 of 104, so the rider never overlaps the rim.
    body.add(cockpit.confineTo(circle({}, 77))).at(30, 0);
    return assembled(680, body, moves::bob(8));
}

Clip aeroplane()
{
    const Path hull =
        svg("M-290 -110 Q-240 -130 -216 -90 L-176 -10 H170 C290 -10 290 150 170 150 C-40 160 -240 110 -270 10z");
    Clip body;
    seat(body, cast::Berry, {30, 50}, 0.58);
    body.add(fill(svg("M130 -8 L140 -84 Q190 -60 200 0z"), glass) + fill(hull, red) +
             fill(intersect(hull, box({204, -20, 90, 190})), yellow) + fill(ellipse({-240, 16}, 66, 18), yellow) +
             fill(svg("M-50 70 H110 Q70 184 -40 184 Q-100 184 -50 70z"), yellow) +
             fill(star({-130, 56}, 34, 17, 5, 4), white));
    body.add(propeller(108)).at(274, 70);
    // The hub goes over the propeller and hides the middle of the blades.
    body.add(fill(circle({272, 70}, 20), blue));
    return assembled(620, body, moves::bob(8));
}

Clip submarine()
{
    const Path hull = ellipse({20, 56}, 270, 130);
    Clip body, cockpit;
    body.add(propeller(70)).at(-296, 56);
    body.add(stroke(svg("M-10 -110 V-170 H40"), orange, 26) + fill(box({36, -190, 22, 42}, 8), red) +
             fill(box({-76, -128, 170, 90}, 30), orange) +
             fill(polygon({{-200, 56}, {-276, -36}, {-276, 148}}, 16), orange) + fill(hull, yellow) +
             fill(intersect(hull, box({-260, 136, 560, 60})), yellow.mixed(orange, 0.5)) +
             porthole(42, teal).at(-150, 50) + porthole(42, teal).at(-46, 50) + porthole(98, teal).at(126, 50));
    seat(cockpit, cast::Cherry, {0, 94}, 0.4);
    // As in the rocket, the mask follows the glass: 0.74 of 98 is about 73.
    body.add(cockpit.confineTo(circle({}, 73))).at(126, 50);
    return assembled(640, body, moves::bob(6));
}

Clip jeep()
{
    Clip body;
    seat(body, cast::Sunny, {-140, 36}, 0.5, cast::Act::Wave);
    seat(body, cast::Cocoa, {30, 36}, 0.56);
    // The arches are centred on the wheels: 160 is the axle, and 126 is 198 less the radius of 72.
    // With a radius of 84 and a stroke of 22, their inner edge is at 73, which leaves a gap of 1
    // around the tyre. A change of wheel size has to be made here as well.
    body.add(fill(box({-304, -30, 50, 130}, 22), ink) + fill(polygon({{120, -130}, {164, -10}, {120, -10}}), glass) +
             stroke(svg("M120 -130 L166 -10"), shade(teal), 16) + fill(box({-266, -16, 546, 140}, 28), teal) +
             stroke(svg("M-60 20 l34 26 l34 -26 l34 26"), white, 14) + fill(circle({258, 22}, 19), yellow) +
             withMirrorImage(stroke(arc({160, 126}, 84, 190, 350), shade(teal), 22)));
    return onWheels(610, body, 160, 72, orange);
}

Clip carriage()
{
    const Art wheel = stroke(circle({}, 54), orange, 14) + rosette(stroke(svg("M0 0 H52"), yellow, 8), 5) +
                      fill(circle({}, 13), orange);
    const Path cabin = ellipse({}, 140, 124), window = circle({0, -16}, 76);
    Clip coach;
    coach.add(fill(window, glass));
    seat(coach, cast::Pixie, {0, 82}, 0.38, cast::Act::Wave);
    // The cabin has a hole for the window, so the rider behind it shows only there. The pole runs
    // to x = 210; once the coach is flipped and placed, it ends at -80, where the nearer horse
    // stands.
    coach.add(fill(subtract(cabin, window), pink) + stroke(window, yellow, 13) +
              cast::crown().height(60).standing().at(0, -116) +
              stroke(svg("M-130 104 H130 L160 100 H210"), orange, 14));

    // Small enough to run one behind the other.
    constexpr double horseScale = 0.68;
    // The game lets a tenth of this box hang off the screen.
    Clip clip = chassis(700, 2);
    // Coach and horses are drawn facing right and flipped one by one, so this vehicle faces left,
    // unlike the others. The horses are added stopped and hold their pose until they are played.
    clip.add(stroke(svg("M-230 102 Q-156 128 -80 102"), orange, 9));
    clip.add("horse2", horse(wood, brown)).flipped().scaled(horseScale).at(-234, 198).stopped();
    clip.add(coach).flipped().at(130, -4);
    clip.add("horse1", horse(white, purple)).flipped().scaled(horseScale).at(-80, 198).stopped();
    // The wheels reach 61 from their centres, half the stroke included, and so touch the ground at
    // 197 like the hooves.
    clip.add("tyre1", wheel).at(212, 136);
    clip.add("tyre2", wheel).at(56, 136);
    // The puff of dust exists on the second frame alone, behind the rear wheel; the first frame
    // shows the carriage at rest.
    clip.add(Clip::looping(scenery::cloud(cream).width(70), 8, moves::pulse(0.2)).onBeat(beat)).at(300, 172).onFrame(2);
    return clip;
}

Clip roadster()
{
    Clip body;
    seat(body, cast::Frosty, {-40, 60}, 0.6);
    // The windscreen and the bodywork follow the driver, so the feet at y = 60 disappear inside
    // the car.
    body.add(fill(svg("M70 4 L84 -96 Q140 -70 156 4z"), glass) + stroke(svg("M84 -96 Q140 -70 156 4"), white, 10) +
             fill(svg("M-250 140 Q-276 140 -276 100 C-276 10 -220 -24 -160 -24 Q-130 10 -90 10 H70 Q110 -6 160 -2 "
                      "C250 6 280 60 280 110 Q280 140 250 140z"),
                  purple) +
             fill(circle({0, 72}, 40), white) + fill(heart({0, 74}, 50), pink) +
             fill(ellipse({250, 62}, 16, 22), yellow));
    return onWheels(570, body, 156, 64, pink);
}

} // namespace studio::coloring::rides
