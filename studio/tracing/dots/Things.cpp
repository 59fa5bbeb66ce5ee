// The vehicles and the toys.

#include "studio/kit/art/Arrange.h"
#include "studio/tracing/dots/Acts.h"

namespace studio::dots {
namespace {

using namespace palette;
using namespace acts;
using moves::wobble;

/// Spokes over the picture's own wheels show that they turn.
std::vector<Part> wheeled(std::vector<Part> parts, std::initializer_list<Disc> hubs)
{
    // Each hub adds a part after the picture, so the spokes lie in front of it. They are drawn
    // from the origin out to the wheel's radius and then moved to the centre, which is also the
    // pivot. 1440 degrees are four whole turns, so the wheel ends as it began.
    for (const auto& [centre, radius] : hubs) {
        const Art spokes = rosette(stroke(polyline({{0, 0}, {0, radius}}), Color::rgb(0x7C7896), 13), 5);
        parts.push_back(
            {spokes.at(centre), centre, [](double t) { return Pose{.rotation = -1440 * eased(Ease::QuadInOut, t)}; }});
    }
    return parts;
}

Subject car(std::vector<Part> body, double axleHeight)
{
    // The hubs fit a picture 1000 across about its centre, where x = 500 is the right edge. Only
    // the height of the axles is left to the caller.
    return {wheeled(std::move(body), {{{-267, axleHeight}, 42}, {{266, axleHeight}, 42}}), drive(), {500, axleHeight}};
}

Art rails()
{
    // Sleepers 50 wide start at -1300, 102 apart. The last of the 26 starts at -1300 + 25 * 102 =
    // 1250 and ends at 1300, flush with the rail.
    return repeated(fill(box({-1300, 8, 50, 26}, 8), brown), 26, {102, 0}) +
           fill(box({-1300, -2, 2600, 16}), tint(ink, 0.7));
}

std::vector<Part> jackInTheBox()
{
    const Art spring = stroke(svg("M0 140 L-80 90 L80 50 L-80 10 L80 -30 L0 -70"), tint(ink, 0.5), 34);
    const Art ruff = fill(discs({{{-130, -70}, 56}, {{-48, -46}, 56}, {{48, -46}, 56}, {{130, -70}, 56}}), teal);
    const Art head = fill(discs({{{-165, -270}, 70}, {{165, -270}, 70}}), orange) +
                     fill(circle({0, -230}, 170), Color::rgb(0xFFE0C2)) +
                     fill(polygon({{-140, -340}, {0, -580}, {140, -340}}, 20), purple) +
                     fill(circle({0, -570}, 46), yellow) + withMirrorImage(fill(circle({64, -262}, 20), ink)) +
                     stroke(svg("M-80 -170 Q0 -90 80 -170"), ink, 16) + fill(circle({0, -210}, 34), red);
    const Art crate = stroke(svg("M240 330 H330 V230 H400"), tint(ink, 0.5), 30) + fill(circle({410, 230}, 42), red) +
                      fill(box({-250, 110, 500, 420}, 36), blue) + fill(box({-275, 90, 550, 76}, 26), red) +
                      fill(star({0, 350}, 140, 70, 5, 14), yellow);
    // The head comes first and so lies behind the crate, whose lid, from 90 to 166, hides the
    // pivot and the foot of the spring.
    return {{spring + ruff + head,
             {0, 160},
             [](double t) {
                 // Four swings that die away: at t = 1/16 the sine is 1 and the head stretches to
                 // 1 + 0.3 * 15/16 = 1.28. Both sines are 0 at 0 and at 1, so it starts and ends
                 // at rest.
                 const double wave = std::sin(8 * pi * t) * (1 - t);
                 return Pose{.scaleY = 1 + 0.3 * wave, .rotation = 12 * std::sin(4 * pi * t)};
             }},
            {crate}};
}

std::vector<Part> toyDrum()
{
    const Art shell = fill(svg("M-400 -80 V300 C-400 480 400 480 400 300 V-80z"), red) +
                      stroke(svg("M-380 20 L-290 360 L-170 90 L0 410 L170 90 L290 360 L380 20"), cream, 22) +
                      stroke(svg("M-390 300 C-380 475 380 475 390 300"), blue, 54) +
                      fill(ellipse({0, -80}, 420, 165), blue) + fill(ellipse({0, -90}, 365, 120), cream);
    const Art stick = stroke(svg("M110 -130 L500 -420"), wood, 48) + fill(circle({110, -130}, 58), yellow);
    // The sticks turn about their outer ends, so the yellow tips do the moving. The flipped one
    // needs its pivot and its angle negated too, and the unequal last arguments keep the two from
    // moving alike.
    return {{shell}, {stick, {500, -420}, lift(30, 7)}, {stick.flipped(), {-500, -420}, lift(-30, 6)}};
}

std::vector<Part> robot()
{
    const Color tin = Color::rgb(0xB4ACD6);
    const Art arm = stroke(svg("M200 40 L350 150"), tin, 80) + stroke(arc({410, 200}, 54, 90, 350), red, 44);
    const Art leg = fill(box({50, 300, 110, 160}), tin) + fill(box({30, 430, 190, 80}, 30), red);
    const Art body = withMirrorImage(leg) + fill(box({-70, -80, 140, 80}), tin) +
                     fill(box({-230, -30, 460, 370}, 56), blue) + fill(box({-150, 40, 300, 150}, 30), cream) +
                     fill(heart({0, 115}, 120), red) + repeated(fill(circle({-90, 260}, 28), yellow), 3, {90, 0});
    // The arms come before the body, so they lie behind it, and they turn at the shoulder, where
    // their line begins. The head comes last and turns about a point in the neck.
    return {{arm, {200, 40}, lift(-80, 4)},
            {arm.flipped(), {-200, 40}, lift(80, 3)},
            {body},
            {picture("robot", 480).at(0, -290), {0, -60}, wobble(10, 4)}};
}

std::vector<Part> spinningTop()
{
    const Path body = svg("M0 -280 C200 -280 440 -160 440 0 C440 140 160 260 40 460 Q0 510 -40 460 C-160 260 -440 140 "
                          "-440 0 C-440 -160 -200 -280 0 -280z");
    // The stripes run out to 460, past the body's widest 440, and the clipping ends them exactly
    // on its outline.
    const Art stripes = stroke(svg("M-460 -190 Q0 -90 460 -190"), yellow, 70) +
                        stroke(svg("M-460 130 Q0 330 460 130"), blue, 90) +
                        stroke(svg("M-460 260 Q0 480 460 260"), yellow, 80);
    return {{fill(box({-44, -460, 88, 220}), wood) + fill(circle({0, -450}, 74), blue) + fill(body, red) +
             stripes.clippedTo(body)}};
}

std::vector<Part> beachBall()
{
    const Path ball = circle({}, 500);
    const Point pole{-130, -220};
    Art panels;
    for (int panel = 0; Color color : {red, cream, blue, yellow, cream, green}) {
        // Neighbouring wedges share a curved edge: one ends with its control point at angle + 36,
        // which is the next angle, 60 further, less 24.
        const double angle = 60.0 * panel++;
        Path wedge;
        // A reach of 1000 covers the ball from the off-centre pole: the ball's farthest point is
        // about 756 away, and the straight outer side of a wedge comes no nearer than 866.
        wedge.moveTo(pole)
            .quadTo(polar(pole, 420, angle - 24), polar(pole, 1000, angle))
            .lineTo(polar(pole, 1000, angle + 60));
        panels += fill(wedge.quadTo(polar(pole, 420, angle + 36), pole).close(), color);
    }
    return {{panels.clippedTo(ball) + fill(circle(pole, 80), white)}};
}

std::vector<Part> kite()
{
    const Point top{0, -500}, right{380, -170}, foot{0, 500}, left{-380, -170}, cross{0, -170};
    // Red lies under the whole sail and stays in sight only in the upper left quarter.
    const Art sail = fill(polygon({top, right, foot, left}), red) + fill(polygon({top, right, cross}), yellow) +
                     fill(polygon({foot, left, cross}), blue) + fill(polygon({foot, right, cross}), green);
    const Art bow = withMirrorImage(fill(polygon({{0, 0}, {70, -44}, {70, 44}}, 10), purple));
    const Art tail = stroke(svg("M220 420 C400 520 480 400 560 300 S740 200 820 280"), tint(ink, 0.4), 14) +
                     bow.rotated(70).at(400, 446) + bow.rotated(40).at(560, 300) + bow.rotated(100).at(740, 232);
    // Turned by -27 degrees, the foot {0, 500} comes to about {227, 446}, and the sail covers the
    // place where the tail begins and pivots.
    return {{.art = tail, .pivot = {220, 420}, .move = wobble(18, 5), .isTraced = false}, {sail.rotated(-27)}};
}

std::vector<Part> yoYo()
{
    const Art string = stroke(svg("M40 -380 C60 -520 300 -500 420 -400 S600 -320 620 -420"), orange, 20) +
                       stroke(circle({630, -476}, 56), orange, 20);
    const Art front = fill(circle({}, 400), purple) + stroke(circle({}, 290), tint(purple), 36) +
                      fill(star({}, 200, 100, 5, 20), yellow);
    // The darker disc, 90 to the right, gives the toy its thickness and keeps still; only the
    // front turns, about its own centre.
    return {{.art = string, .pivot = {40, -380}, .move = wobble(10, 3), .isTraced = false},
            {fill(circle({90, 0}, 400), shade(purple, 0.3))},
            {front, {}, moves::spin(4)}};
}

std::vector<Part> teddy()
{
    std::vector<Part> parts = stock("teddy-bear");
    // The first limb goes in at the front, so the body is still the last part when the second is
    // cut from it. Mirrored x values and angles make the arms a pair.
    for (double side : {-1.0, 1.0})
        parts = hinged(parts,
                       {{side * 520, -50},
                        {side * 215, -50},
                        {side * 285, 130},
                        {side * 285, 205},
                        {side * 380, 300},
                        {side * 520, 300}},
                       {side * 240, 70}, lift(-side * 22, 5));
    return parts;
}

} // namespace

std::vector<Subject> vehicles()
{
    Act pedal = drive();
    pedal.flourish = Flourish::Notes;
    // Dots at 23 and 77 on the bottom edge sit under the wheels: 23 hundredths of 1000 from the
    // left is x = -270, beside a car's hub at -267. Another picture needs both its hubs and its
    // dots measured afresh.
    return {
        car(stock("automobile"), 213)
            .withDots(
                {{44, 0}, {82, 0}, {100, 42}, {100, 80}, {77, 100}, {50, 84}, {23, 100}, {0, 80}, {3, 45}, {28, 32}}),
        Subject{wheeled(stock("bicycle", tint(ink, 0.5)), {{{-302, 175}, 130}, {{298, 175}, 130}}), pedal, {-120, -330}}
            .withDots({{44, 0}, {68, 14}, {94, 54}, {82, 100}, {55, 82}, {20, 100}, {0, 66}, {29, 30}}),
        car(stock("bus", yellow), 264).withDots({{2, 2}, {50, 0}, {98, 2}, {100, 55}, {77, 100}, {23, 100}, {0, 55}}),
        car(stock("taxi"), 247).withDots({{53, 0}, {82, 12}, {100, 48}, {77, 100}, {23, 100}, {0, 52}, {28, 18}}),
        car(stock("delivery-truck", orange), 281)
            .withDots({{45, 2}, {97, 3}, {100, 55}, {77, 100}, {23, 100}, {0, 58}, {14, 23}}),
        car(stock("minibus", teal), 213)
            .withDots({{22, 0}, {60, 0}, {98, 2}, {100, 62}, {77, 100}, {50, 84}, {23, 100}, {0, 55}}),
        {.parts = wheeled(stock("locomotive"), {{{174, 349}, 60}, {{387, 349}, 60}}),
         .act = drive(),
         .mouth = {-140, -480},
         .track = rails()},
        Subject{wheeled(stock("tractor"), {{{-302, 281}, 42}, {{298, 208}, 76}}), drive(), {-230, -220}}.withDots(
            {{44, 0}, {85, 0}, {100, 48}, {82, 100}, {48, 87}, {16, 100}, {0, 60}, {27, 34}}),
        {stock("flying-saucer"), hover()},
        car(stock("fire-engine"), 332)
            .withDots({{25, 0}, {58, 20}, {99, 20}, {100, 62}, {77, 100}, {23, 100}, {0, 62}, {5, 26}}),
    };
}

std::vector<Subject> toys()
{
    // The position here becomes the picture's key, and the set's cover is chosen by it as well, so
    // a toy put in between shifts those behind it.
    return {
        {jackInTheBox(), pose(Flourish::Sparkles)},
        {toyDrum(), pose(Flourish::Notes), {-200, -150}},
        {robot(), dance(Flourish::Sparkles)},
        {.parts = spinningTop(), .act = pirouette(), .faces = {{{0, -10}, 320}}},
        {stock("nesting-dolls"), rock(Flourish::Hearts)},
        {beachBall(), somersault()},
        Subject{stock("guitar"), dance(), {-150, 100}}.withDots(
            {{97, 6}, {78, 32}, {69, 60}, {44, 93}, {8, 93}, {7, 55}, {43, 25}}),
        {kite(), hover()},
        {teddy(), jiggle()},
        {yoYo(), leap(3, 200)},
    };
}

} // namespace studio::dots
