/*
 * Describes the twelve monsters as data: outline, colors, markings and the anchor points where the
 * rig fixes eyes, mouth, arms, feet and hat. The coordinates share one space, with x = 0 down the
 * middle, the soles at y = 0 and negative y upwards. Small helpers make bodies, bellies and spots,
 * a function for each monster fills in a Build, and buildOf keeps the results in a table made
 * once. What is listed as behind is drawn before the body, which hides its roots. A pair is
 * usually drawn for the right side and mirrored.
 */
#include "studio/kit/art/Arrange.h"
#include "studio/kit/cast/Build.h"

namespace studio::cast {
namespace {

using namespace palette;

// The lowest point of the trunk, 20 above the soles; the feet cover the gap. The bodies of sunny,
// cocoa and pixie have this -20 written into their paths, so a change here has to be made there
// too.
constexpr double seat = -20;

/// A round body that is widest at `waist`. A fullness of 0.55 curves like an ellipse, and one of 1 is nearly square.
Path egg(double top, double halfWidth, double waist, double upperFullness, double lowerFullness)
{
    // The fullness sets how far the handles reach from the waist and from the middle. For plum,
    // -150 + (-348 + 150) * 0.58 puts the shoulder handle at about -265, and the crown handle lies
    // about 82 from the middle.
    const double shoulder = waist + (top - waist) * upperFullness;
    const double hip = waist + (seat - waist) * lowerFullness;
    const double crownWidth = halfWidth * upperFullness;
    const double seatWidth = halfWidth * lowerFullness;
    // The handles are level at the top and the seat and upright at the waist, so the four curves
    // meet without a corner.
    return Path()
        .moveTo({0, top})
        .cubicTo({crownWidth, top}, {halfWidth, shoulder}, {halfWidth, waist})
        .cubicTo({halfWidth, hip}, {seatWidth, seat}, {0, seat})
        .cubicTo({-seatWidth, seat}, {-halfWidth, hip}, {-halfWidth, waist})
        .cubicTo({-halfWidth, shoulder}, {-crownWidth, top}, {0, top})
        .close();
}

// Draws a furry ellipse from one outward curve for each tuft. Neighbouring tufts meet in a notch
// that lies on the ellipse itself.
Path fur(Point centre, double radiusX, double radiusY, int tufts)
{
    // Angles are counted in tufts, and the -90 puts tuft 0 at the top. With 15 tufts each is 24
    // degrees wide, and tuft 0 spans -102 to -78.
    const auto rim = [&](double tuft, double reach) {
        const Point direction = polar({}, reach, 360 * tuft / tufts - 90);
        return centre + Point{direction.x * radiusX, direction.y * radiusY};
    };
    Path outline;
    // Starts in the notch before tuft 0. The last curve ends at tufts - 0.5, which is the same
    // spot, so the outline closes without a gap.
    outline.moveTo(rim(-0.5, 1));
    // The handles lie at 1.16 radii, but the curve stays short of them, and a tuft rises roughly a
    // tenth beyond the ellipse.
    for (int tuft = 0; tuft < tufts; ++tuft)
        outline.cubicTo(rim(tuft - 0.36, 1.16), rim(tuft + 0.36, 1.16), rim(tuft + 0.5, 1));
    return outline.close();
}

// Placed by its lower edge, 8 above the seat, whatever its height: at the default radius of 44 it
// reaches from -116 to -28.
Art belly(Color color, double radiusX = 76, double radiusY = 44)
{
    return fill(ellipse({0, seat - 8 - radiusY}, radiusX, radiusY), tint(color, 0.5));
}

Art spots(Color color, std::initializer_list<Disc> list)
{
    return fill(discs(list), color);
}

// Fields not named here, such as mouthScale and teeth, keep the defaults of Build. The root of the
// horn lies inside the body, so no gap shows when the body is drawn over it.
Build plum()
{
    const Art horn = fill(svg("M52 -326 Q86 -350 84 -394 Q86 -404 93 -396 Q128 -344 96 -288z"), yellow);
    return {.color = purple,
            .body = egg(-348, 142, -150, 0.58, 0.68),
            .behind = withMirrorImage(horn),
            .markings =
                belly(purple) + spots(shade(purple, 0.13), {{{106, -232}, 10}, {{116, -148}, 7}, {{-110, -112}, 9}}),
            .headTop = -348,
            .eyes = {{-45, -250}, {45, -250}},
            .eyeRadius = 40,
            .cheek = {97, -190},
            .lip = -192,
            .shoulder = {122, -168}};
}

Build mango()
{
    const Art horn = fill(svg("M34 -346 Q56 -366 58 -394 Q61 -404 68 -396 Q96 -356 78 -314z"), yellow);
    const Path body = egg(-362, 118, -160, 0.68, 0.76);
    // The stripes run out to x = 125, beyond the half width of 118, and are clipped to the body so
    // that they end on its edge.
    const Art stripes = fill(svg("M125 -150 Q96 -146 84 -132 Q100 -122 125 -124z M125 -112 Q102 -108 92 -96 "
                                 "Q104 -86 125 -88z"),
                             orange.mixed(red, 0.55));
    // A single eye also changes the face: the sad look chooses its brow by the length of this
    // list.
    return {.color = orange,
            .body = body,
            .behind = withMirrorImage(horn),
            .markings = belly(orange, 66) + withMirrorImage(stripes).clippedTo(body),
            .headTop = -362,
            .eyes = {{0, -268}},
            .eyeRadius = 57,
            .cheek = {82, -204},
            .lip = -194,
            .mouthScale = 0.9,
            .teeth = Teeth::One,
            .shoulder = {100, -172},
            .footSpread = 58};
}

Build minty()
{
    // Drawn with its root on the origin, so that it can be turned and scaled about the root before
    // it is moved.
    const Art plume = fill(svg("M0 0 C-16 -26 -30 -76 0 -78 C30 -76 16 -26 0 0z"), pink);
    const Art fin = fill(svg("M120 -262 Q160 -300 192 -288 Q200 -284 196 -274 Q184 -228 146 -214z"), pink);
    // The plumes are moved to y = -322, 10 below the top of the body, which hides their roots. The
    // order of the eyes matters: glasses take their height from the first, here -232, and a tear
    // falls from the last.
    return {.color = teal,
            .body = egg(-332, 160, -172, 0.56, 0.6),
            .behind = (withMirrorImage(plume.scaled(0.82).rotated(44)) + plume).at(0, -322) + withMirrorImage(fin),
            .markings = belly(teal, 78, 40) +
                        spots(shade(teal, 0.13), {{{-122, -126}, 11}, {{-104, -100}, 6}, {{118, -116}, 9}}),
            .headTop = -332,
            .eyes = {{-73, -232}, {0, -262}, {73, -232}},
            .eyeRadius = 34,
            .cheek = {106, -174},
            .lip = -186,
            .teeth = Teeth::Fangs,
            .shoulder = {140, -158}};
}

Build berry()
{
    const Art antenna =
        fill(thicken(svg("M48 -300 Q48 -352 84 -376"), 13), shade(blue, 0.16)) + fill(circle({88, -378}, 22), yellow);
    // A fullness close to 1 gives a nearly square body, and a rounded box in the markings takes
    // the place of the oval belly.
    return {.color = blue,
            .body = egg(-314, 138, -160, 0.86, 0.88),
            .behind = withMirrorImage(antenna),
            .markings = fill(box({-72, -98, 144, 68}, 34), tint(blue, 0.5)) +
                        spots(tint(blue, 0.3), {{{-100, -272}, 9}, {{-112, -248}, 6}, {{110, -108}, 9}}),
            .headTop = -314,
            .eyes = {{-50, -236}, {50, -236}},
            .eyeRadius = 39,
            .cheek = {101, -180},
            .lip = -182,
            .teeth = Teeth::Row,
            .shoulder = {120, -160},
            .footSpread = 72};
}

Build sunny()
{
    const Color color = Color::rgb(0xFFC930);
    const Art leaf = fill(svg("M0 0 Q8 -42 62 -36 Q58 10 0 0z"), Color::rgb(0x4FC46A));
    // The stem reaches down to -334, into the body, which hides its end. headTop lies 20 below the
    // top of the outline at -346, so a hat comes down over the tip.
    return {.color = color,
            .body = svg("M0 -346 C40 -346 152 -236 152 -134 C152 -52 92 -20 0 -20 C-92 -20 -152 -52 -152 -134 "
                        "C-152 -236 -40 -346 0 -346z"),
            .behind = fill(box({-6, -370, 12, 36}, 6), Color::rgb(0x3FAE5C)) +
                      (leaf + leaf.flipped().scaled(0.8)).at(0, -363),
            .markings = belly(color, 76, 36) + spots(orange, {{{0, -296}, 10}, {{-24, -280}, 6}, {{24, -280}, 6}}),
            .headTop = -326,
            .eyes = {{-41, -218}, {41, -218}},
            .eyeRadius = 36,
            .cheek = {96, -160},
            .lip = -168,
            .mouthScale = 0.9,
            .teeth = Teeth::None,
            .shoulder = {130, -148}};
}

Build rosie()
{
    // Stands upright on the origin. Turning it by 20 degrees before the move makes it lean about
    // its root, and mirroring comes last so that the two ears lean apart.
    const Art ear = fill(svg("M-20 0 C-50 -60 -40 -146 0 -146 C40 -146 50 -60 20 0z"), pink) +
                    fill(svg("M0 -18 C-26 -50 -24 -120 0 -120 C24 -120 26 -50 0 -18z"), tint(pink, 0.6));
    return {.color = pink,
            .body = egg(-300, 142, -140, 0.6, 0.66),
            .behind = withMirrorImage(ear.rotated(20).at(52, -262)),
            .markings = fill(heart({0, -62}, 78), tint(pink, 0.6)),
            .headTop = -300,
            .eyes = {{-46, -212}, {46, -212}},
            .eyeRadius = 37,
            .hasLashes = true,
            .cheek = {96, -158},
            .lip = -164,
            .mouthScale = 0.84,
            .shoulder = {122, -142}};
}

Build cherry()
{
    const Art horn =
        fill(svg("M78 -288 C130 -296 150 -334 126 -388 Q124 -404 138 -397 C214 -350 206 -256 128 -232z"), yellow);
    // The rings are drawn longer than the horn is wide and are clipped to its outline below, so
    // they end on its edges.
    const Art rings = stroke(svg("M124 -320 Q160 -300 166 -246 M136 -356 Q180 -340 200 -300"), orange, 9);
    return {.color = red,
            .body = egg(-312, 170, -132, 0.6, 0.78),
            .behind = withMirrorImage(horn + rings.clippedTo(horn.outline())),
            .markings =
                belly(red, 88, 36) + spots(shade(red, 0.12), {{{-130, -104}, 11}, {{132, -112}, 8}, {{118, -86}, 6}}),
            .headTop = -312,
            .eyes = {{-48, -226}, {48, -226}},
            .eyeRadius = 38,
            .cheek = {114, -170},
            .lip = -174,
            .mouthScale = 1.1,
            .teeth = Teeth::Fangs,
            .shoulder = {148, -146},
            .footSpread = 82};
}

Build pickle()
{
    const Color color = Color::rgb(0x51CF66);
    // The ball of the stalk is centred on the eye and leaves a rim of 11 around it, 48 against 37.
    // If one is moved, the other has to follow.
    const Art stalk = fill(unite(thicken(svg("M36 -250 Q40 -310 60 -346"), 30), circle({60, -352}, 48)), color);
    // The eyes sit above headTop. hasEyeStalks makes the rig hold the eyes still when the head
    // turns, or they would slide off their stalks, and makes it shrink the hat to fit between
    // them.
    return {.color = color,
            .body = egg(-280, 136, -124, 0.62, 0.76),
            .behind = withMirrorImage(stalk),
            .markings =
                belly(color) +
                spots(shade(color, 0.14),
                      {{{-58, -244}, 8}, {{66, -238}, 10}, {{-106, -112}, 10}, {{108, -124}, 7}, {{102, -94}, 9}}),
            .headTop = -280,
            .eyes = {{-60, -352}, {60, -352}},
            .eyeRadius = 37,
            .hasEyeStalks = true,
            .cheek = {93, -190},
            .lip = -208,
            .shoulder = {116, -148}};
}

Build frosty()
{
    const Color color = Color::rgb(0x8ED1FC);
    const Art horn = fill(svg("M56 -326 Q84 -354 84 -390 Q88 -404 98 -394 Q132 -346 106 -294z"), purple);
    // The radii of the fur are those of its notches. The top tuft rises to about -354, so headTop
    // at -346 sets a hat a little into the fur.
    return {.color = color,
            .body = fur({0, -186}, 140, 152, 15),
            .behind = withMirrorImage(horn),
            .markings = fill(fur({0, -74}, 62, 34, 9), tint(color, 0.7)),
            .headTop = -346,
            .eyes = {{-44, -246}, {44, -246}},
            .eyeRadius = 37,
            .cheek = {96, -192},
            .lip = -194,
            .mouthScale = 0.95,
            .teeth = Teeth::Fangs,
            .shoulder = {128, -164}};
}

Build cocoa()
{
    const Color color = Color::rgb(0xC58B5C);
    const Art ear = fill(circle({104, -338}, 56), color) + fill(circle({106, -340}, 33), tint(pink, 0.35));
    const Art tuft = fill(svg("M-30 -334 Q-42 -362 -28 -376 Q-18 -362 -8 -360 Q-8 -388 14 -398 Q12 -374 22 -360 "
                              "Q32 -364 40 -372 Q46 -350 30 -334z"),
                          shade(color, 0.3));
    // The dark oval at y = -213 is one of the markings, so it belongs to the trunk and stays put
    // when eyes and mouth slide sideways in a turn. The tuft is added after the mirroring and
    // therefore appears once.
    return {.color = color,
            .body = svg("M0 -346 C84 -346 120 -296 126 -236 C130 -196 152 -166 152 -114 C152 -44 96 -20 0 -20 "
                        "C-96 -20 -152 -44 -152 -114 C-152 -166 -130 -196 -126 -236 C-120 -296 -84 -346 0 -346z"),
            .behind = withMirrorImage(ear) + tuft,
            .markings = belly(color, 84, 42) + fill(ellipse({0, -213}, 17, 11), shade(color, 0.6)),
            .headTop = -346,
            .eyes = {{-48, -260}, {48, -260}},
            .eyeRadius = 35,
            .cheek = {94, -200},
            .lip = -192,
            .mouthScale = 0.95,
            .teeth = Teeth::Tusks,
            .shoulder = {120, -168},
            .footSpread = 74};
}

Build pixie()
{
    const Color color = Color::rgb(0xDA77F2);
    const Color gauze = Color::rgb(0x99E4FF);
    const Art wing = fill(svg("M110 -210 C130 -330 226 -350 226 -284 C226 -250 204 -230 184 -222 "
                              "C226 -206 206 -150 110 -190z"),
                          gauze);
    const Art feeler = fill(thicken(svg("M30 -316 Q32 -356 56 -374"), 10), shade(color, 0.16)) +
                       fill(star({60, -377}, 28, 15, 5, 4), yellow);
    // The outline dips to -312 in the middle, between two humps that rise to about -340, and
    // headTop lies between these heights. With a single eye the lashes are three, spread over the
    // top, instead of two at the outer side.
    return {.color = color,
            .body = svg("M0 -312 C44 -366 152 -346 152 -228 C152 -130 92 -20 0 -20 C-92 -20 -152 -130 -152 -228 "
                        "C-152 -346 -44 -366 0 -312z"),
            .behind = withMirrorImage(wing + feeler),
            .markings = belly(color, 48, 32) + spots(tint(color, 0.4), {{{-100, -280}, 12}, {{-118, -252}, 7}}),
            .headTop = -322,
            .eyes = {{0, -236}},
            .eyeRadius = 52,
            .hasLashes = true,
            .cheek = {88, -182},
            .lip = -170,
            .mouthScale = 0.84,
            .teeth = Teeth::None,
            .shoulder = {120, -146},
            .footSpread = 52};
}

Build spike()
{
    const Color color = Color::rgb(0xA3DB3C);
    const Art plate = fill(polygon({{-34, -130}, {0, -210}, {34, -130}}, 10), orange);
    // The plates are drawn at a distance from the origin, so turning them fans them out around it.
    // The upright one is added after the mirroring, or it would be there twice; this makes five
    // plates.
    const Art crest = withMirrorImage(plate.scaled(0.9).rotated(52) + plate.scaled(0.96).rotated(26)) + plate;
    const Art tail =
        fill(polygon({{-168, -92}, {-214, -136}, {-222, -70}}, 8), orange) +
        fill(svg("M-110 -96 Q-170 -62 -194 -100 Q-206 -106 -206 -90 Q-190 -14 -80 -32z"), shade(color, 0.1));
    const Art scutes = stroke(svg("M-52 -86 Q0 -76 52 -86 M-56 -60 Q0 -50 56 -60"), tint(color, 0.15), 6);
    // The centre of the fan goes to y = -202. The upright plate then stands from -332 to -412,
    // with its foot hidden by the body, whose top is at -342. The tail is not mirrored and shows
    // on the left.
    return {.color = color,
            .body = egg(-342, 134, -160, 0.62, 0.72),
            .behind = crest.at(0, -202) + tail,
            .markings = belly(color, 74, 42) + scutes,
            .headTop = -342,
            .eyes = {{-43, -250}, {43, -250}},
            .eyeRadius = 37,
            .cheek = {94, -194},
            .lip = -194,
            .teeth = Teeth::Row,
            .shoulder = {116, -166}};
}

} // namespace

// The table is built on the first call and kept for the rest of the run, so a caller may hold on
// to the reference, as the rig does.
const Build& buildOf(Member member)
{
    // The place in the list is the value of the Member, so the two orders have to agree: 0 gives
    // plum and 11 gives spike. at() throws for a value beyond the table.
    static const std::array<Build, memberCount> builds{plum(),   mango(),  minty(),  berry(), sunny(), rosie(),
                                                       cherry(), pickle(), frosty(), cocoa(), pixie(), spike()};
    return builds.at(member);
}

} // namespace studio::cast
