/*
 * Draws vehicles from layered boxes, polygons and paths, each function returning a new Art and
 * keeping no state. Layers go from back to front: parts that stick out of a body come before it,
 * windows and trim after it, and wheels or water last. Rows of equal parts come from repeated(),
 * which takes a count and the step between copies. The finished stack then passes through
 * likePicture.
 */
#include "studio/kit/things/Vehicles.h"

#include "studio/kit/things/Drawing.h"
#include "studio/kit/things/Foods.h"

namespace studio::things {
namespace {

using namespace palette;

constexpr Color glass = Color::rgb(0x5CCBFA);

Art wheel(Point hub)
{
    return fill(circle(hub, 23), ink) + fill(circle(hub, 10), Color::rgb(0xE6E6E6));
}

Art waves(double y)
{
    // Eight arcs of 27 run from x -108 to 108. Each t command mirrors the control point before it,
    // so crests and troughs alternate without further numbers. A change to the arc count or width
    // must also change the h-168 that closes the underside.
    return fill(svg("M-108 0 q13.5 -12 27 0 t27 0 t27 0 t27 0 t27 0 t27 0 t27 0 t27 0 q0 24 -24 24 h-168 q-24 0 -24 "
                    "-24 z"),
                blue)
        .at(0, y);
}

} // namespace

Art schoolBus()
{
    const Color paint = Color::rgb(0xFFC21F);
    return likePicture(
        repeated(fill(box({-58, -74, 18, 14}, 5), berryRed), 2, {136, 0}) + fill(box({-76, -66, 192, 112}, 16), paint) +
        fill(box({-116, -10, 70, 56}, 14), paint) + repeated(fill(box({-64, -50, 33, 36}, 6), glass), 4, {44, 0}) +
        repeated(fill(box({-72, 0, 188, 5}), ink), 2, {0, 12}) + fill(box({-120, 34, 240, 13}, 6), tint(ink, 0.3)) +
        fill(circle({-106, 8}, 7), cream) + fill(regularPolygon({}, 17, 8, 2), berryRed).rotated(22.5).at(-12, 9) +
        fill(box({-21, 6, 18, 6}, 2), white) + wheel({-70, 46}) + wheel({66, 46}));
}

Art iceCreamTruck()
{
    const Path body = polygon({{-66, -50}, {104, -50}, {104, 60}, {-104, 60}, {-104, 8}, {-86, -2}}, 14);
    Art awning;
    // Six strips of 19 cover x from -22 to 92, the same span as the cream counter below. The
    // literal -22.0 makes the sum a double, as an int variable may not narrow to double inside
    // braces.
    for (int i = 0; i < 6; ++i)
        awning += fill(box({-22.0 + i * 19, -44, 19, 28}, 7), i % 2 ? white : berryRed);
    // The big cone goes behind the body, which covers its lower end. The teal band is wider than
    // the truck and takes its outline from the clipping. The small cones come after the dark hatch
    // and before the awning, so they stand inside it.
    return likePicture(iceCreamCone().scaled(0.58).rotated(72).at(26, -70) + fill(body, tint(pink, 0.35)) +
                       fill(box({-110, 22, 220, 50}), teal).clippedTo(body) +
                       fill(polygon({{-60, -38}, {-34, -38}, {-34, 0}, {-76, 0}}, 5), glass) +
                       fill(box({-16, -30, 102, 44}, 4), tint(ink, 0.25)) +
                       repeated(iceCreamCone().scaled(0.15).at(8, 0), 3, {27, 0}) + awning +
                       fill(box({-22, 12, 114, 8}, 4), cream) + fill(circle({-95, 30}, 7), yellow) + wheel({-56, 60}) +
                       wheel({60, 60}));
}

Art hotAirBalloon()
{
    const Path envelope = svg("M-24 52 C-40 24 -84 0 -84 -48 C-84 -148 84 -148 84 -48 C84 0 40 24 24 52 z");
    // The stripes are the same envelope squeezed sideways to 0.68 and 0.28. It is symmetrical
    // about x = 0, so they stay centred and share its top and bottom. The ropes come first, so
    // that collar and basket hide their ends.
    return likePicture(withMirrorImage(stroke(polyline({{18, 50}, {20, 78}}), brown, 8)) + fill(envelope, red) +
                       fill(envelope, yellow).scaled(0.68, 1) + fill(envelope, blue).scaled(0.28, 1) +
                       fill(box({-28, 46, 56, 13}, 6), purple) + fill(box({-26, 74, 52, 36}, 9), wood) +
                       fill(box({-31, 70, 62, 12}, 6), brown));
}

Art sailingBoat()
{
    // The sails leave a gap from -8 to 8 for the mast, which is 11 wide. The water is painted last
    // and starts near 80, so the hull, which reaches 88, appears to sit in it.
    return likePicture(fill(polygon({{8, -98}, {92, 26}, {8, 26}}, 6), yellow) +
                       fill(polygon({{-8, -78}, {-8, 26}, {-78, 26}}, 6), pink) +
                       stroke(polyline({{0, -112}, {0, 40}}), brown, 11) +
                       fill(polygon({{4, -118}, {40, -108}, {4, -97}}, 2), berryRed) +
                       fill(polygon({{-100, 34}, {100, 34}, {68, 88}, {-68, 88}}, 8), berryRed) +
                       repeated(fill(circle({-36, 54}, 8), cream), 3, {36, 0}) + waves(80));
}

Art steamship()
{
    const Color deck = Color::rgb(0xEDEBF7);
    const Art funnel = fill(box({-16, -84, 30, 50}, 4), berryRed) + fill(box({-16, -84, 30, 13}, 4), ink);
    // From the funnels down to the hull, each layer overlaps the foot of the one before, so no
    // lower edge shows. Both window rows have to follow the two decks, or the deck fills would
    // cover them.
    return likePicture(repeated(funnel, 2, {44, 0}) + fill(box({-42, -48, 112, 34}, 8), deck) +
                       fill(box({-64, -20, 150, 38}, 8), shade(deck, 0.07)) +
                       repeated(fill(box({-32, -40, 17, 13}, 4), glass), 4, {25, 0}) +
                       repeated(fill(box({-52, -11, 17, 13}, 4), glass), 5, {27, 0}) +
                       fill(polygon({{-110, 10}, {104, 10}, {86, 74}, {-74, 74}}, 8), Color::rgb(0x3F56A8)) +
                       repeated(fill(circle({-58, 34}, 8), yellow), 5, {31, 0}) + waves(64));
}

} // namespace studio::things
