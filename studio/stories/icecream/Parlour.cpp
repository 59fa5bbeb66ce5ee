/*
 * Draws the still pictures of the story as layered shapes: a picture grows by adding fills and
 * strokes, and what is added later lies over what came before. Small colour lookups and shape
 * helpers at the top feed the public functions, so a flavour keeps one colour in its scoop and its
 * tub, and a syrup in its bottle and its drizzle. Pieces are numbered from 1, and the lookup
 * tables are read at the number less one, wrapped to the table's length. Y grows downwards, so
 * parts above an origin have a negative y.
 */
#include "studio/stories/icecream/Parlour.h"

#include "studio/kit/Kit.h"
#include "studio/kit/things/Foods.h"

namespace studio::stories::icecream {
namespace {

using namespace palette;

constexpr Color waffle = Color::rgb(0xE9A354);
constexpr Color chocolate = Color::rgb(0x6D4534);
constexpr Color cherryRed = Color::rgb(0xF0384A);
constexpr Color stalk = Color::rgb(0x268A4F);

/// Rounded by a darker crescent along its lower right.
Art plump(const Path& region, Color color, double depth)
{
    // The whole region is laid down dark, then the plain colour goes over it, shifted up and to
    // the left. With a depth of 10 the shift is (-10, -7), and the strip it leaves bare is the
    // crescent. Clipping keeps the shifted copy inside the outline.
    return fill(region, shade(color, 0.14)) + fill(region, color).at(-depth, -depth * 0.7).clippedTo(region);
}

Color flavourColor(int flavour)
{
    constexpr Color colors[] = {Color::rgb(0xF9A8C9), Color::rgb(0xFFF1C9), Color::rgb(0x9A6142),
                                Color::rgb(0x9FE8C2), Color::rgb(0xA9B8FF), Color::rgb(0xFFC15E)};
    // Flavour 1 reads entry 0, and 7 would wrap round to it again. The number must be at least 1,
    // since % keeps the sign of a negative number, and the table needs as many entries as
    // `flavours`.
    return colors[(flavour - 1) % flavours];
}

Color syrupColor(int syrup)
{
    constexpr Color colors[] = {Color::rgb(0x5B3321), Color::rgb(0xE8384F), Color::rgb(0xD98A2B)};
    return colors[(syrup - 1) % syrups];
}

/// A soft scoop with a frilled foot, whose middle is at the origin.
Path scoopShape(double radius)
{
    // The five circles of the foot are 0.4 of the radius apart and 0.54 across, so they overlap
    // into an unbroken frill. With a radius of 62 the scoop reaches from about -68 at the top to
    // 56 at the bottom, and is about 133 wide.
    Path shape = circle({0, -radius * 0.1}, radius);
    for (int i = 0; i < 5; ++i)
        shape = unite(shape, circle({-radius * 0.8 + i * radius * 0.4, radius * 0.62}, radius * 0.27));
    return shape;
}

Art shine(Point at, double radius)
{
    return fill(ellipse(at, radius * 0.32, radius * 0.2), white.withAlpha(0.55));
}

/// Criss-cross lines of a waffle, within a region.
Art waffled(const Path& region, Color color)
{
    Art lines;
    // Both sets of slanted lines cross y = 0 at i * 26, from -208 to 208. They cover a region only
    // where |x| + |y| stays within about 208; the tip of a cone at (0, 175) is inside that.
    for (int i = -8; i <= 8; ++i) {
        lines += stroke(polyline({{i * 26.0 - 200, -200}, {i * 26.0 + 200, 200}}), shade(color, 0.18), 5);
        lines += stroke(polyline({{i * 26.0 + 200, -200}, {i * 26.0 - 200, 200}}), shade(color, 0.18), 5);
    }
    return fill(region, color) + lines.clippedTo(region);
}

} // namespace

Clip street(int variant)
{
    Clip place;
    place.add(waitingBeatOf(scenery::town(variant)));
    place.add(scenery::bunting(1300, variant)).at(-20, 70);
    // Both hang from one point, so that the string runs on unbroken where they meet.
    place.add(scenery::bunting(1300, variant + 3)).at(1280, 70);
    return place;
}

Art truck(Color body, int variant)
{
    const Color trim = variant % 2 ? yellow : pink;
    Art art = widgets::groundShadow(1000).at(0, 6);
    // The body, the cab at the front, and the hatch on the side.
    art += fill(box({-500, -470, 1000, 400}, 60), body);
    art += fill(box({-500, -150, 1000, 80}, 30), shade(body, 0.12));
    art += fill(box({-480, -430, 240, 200}, 30), tint(blue, 0.55)) +
           fill(box({-460, -410, 90, 160}, 20), white.withAlpha(0.4));
    art += fill(box({-180, -430, 560, 240}, 24), shade(body, 0.35));
    art += fill(box({-170, -420, 540, 220}, 20), Color::rgb(0xFFF3D6));
    // Seven strips of 83 run from -190 to 391, a little past the dark frame of the hatch at both
    // ends. Even strips take the trim colour, so the two outer ones match.
    for (int i = 0; i < 7; ++i) {
        const double x = -190 + i * 83;
        art += fill(polygon({{x, -520}, {x + 83, -520}, {x + 83, -450}, {x + 41, -420}, {x, -450}}, 10),
                    i % 2 ? white : trim);
    }
    // Cones in the hatch, and a big one on the roof.
    for (int i = 0; i < 3; ++i)
        art += things::iceCreamCone().scaled(0.55).at(-60 + i * 150, -300);
    art += things::iceCreamCone().scaled(1.1).rotated(-10).at(200, -600);
    art += fill(box({-200, -200, 600, 26}, 10), wood);
    for (double x : {-300.0, 320.0}) {
        art += fill(circle({x, -60}, 74), ink) + fill(circle({x, -60}, 34), Color::rgb(0xC5C3D6)) +
               fill(circle({x, -60}, 12), ink);
    }
    art += fill(circle({-470, -120}, 26), yellow);
    return art;
}

Clip drivingTruck(Color body, int variant, int frames)
{
    Clip clip(frames);
    // An eighth of the frames goes to the bob, so 40 frames give 5. Below 8 frames the integer
    // division gives 0, which the lower bound of 1 prevents.
    clip.add(truck(body, variant)).loop(moves::bob(4, std::max(1, frames / 8)));
    return clip;
}

Art glass(int number)
{
    const Color tints[] = {tint(blue, 0.45), tint(pink, 0.45), tint(teal, 0.45), tint(purple, 0.45)};
    const Color rim = tints[(number - 1) % glasses];
    const double widths[] = {130, 150, 120, 140};
    // Half the width, as the shapes are drawn outwards from the middle: 65, 75, 60 and 70 for
    // glasses 1 to 4.
    const double w = widths[(number - 1) % glasses] / 2;
    Art art = widgets::groundShadow(w * 1.8).at(0, 150);
    // The bowl, its stem and its foot.
    const Path bowl = number % 2 ? polygon({{-w, 0}, {w, 0}, {w * 0.55, 95}, {-w * 0.55, 95}}, 18)
                                 : unite(box({-w, 0, 2 * w, 30}, 10), ellipse({0, 30}, w, 65));
    // Odd numbers have a tapering bowl and even ones a round bowl, but both end at y = 95. The
    // stem starts 10 higher, so the bowl, drawn over it, leaves no gap. The origin is the middle
    // of the rim, and the foot reaches down to 154.
    art += fill(box({-12, 85, 24, 50}, 8), rim) + fill(ellipse({0, 142}, w * 0.7, 12), shade(rim, 0.1));
    art += fill(bowl, rim.withAlpha(0.92)) +
           stroke(polyline({{-w + 26, 14}, {-w * 0.55 + 20, 72}}), white.withAlpha(0.7), 8);
    art += fill(ellipse({0, 0}, w, 14), tint(rim, 0.4));
    return art;
}

Art cone(int number)
{
    const Color shells[] = {waffle, Color::rgb(0xC98545), Color::rgb(0xF7A8C4), waffle};
    const Color shell = shells[(number - 1) % cones];
    const Path body = polygon({{-66, 0}, {66, 0}, {0, 175}}, 14);
    Art art = waffled(body, shell);
    // Cones 1 and 4 share a shell colour; the dip with its drip is what sets 4 apart.
    if (number == 4)
        art += fill(unite(box({-70, -8, 140, 40}, 16), circle({-30, 34}, 16)), chocolate);
    else
        art += fill(box({-72, -10, 144, 28}, 14), tint(shell, 0.2));
    return art;
}

Art scoop(int flavour)
{
    const Color color = flavourColor(flavour);
    Art art = plump(scoopShape(62), color, 10) + shine({-22, -34}, 62);
    // Flavours 3 and 4 share the places of their chips and differ in the chip colour.
    if (flavour == 3 || flavour == 4)
        for (const Point chip : {Point{-24, 0}, Point{18, -22}, Point{30, 16}, Point{-6, 28}})
            art += fill(box({chip.x - 6, chip.y - 5, 12, 10}, 3), flavour == 3 ? chocolate : Color::rgb(0x4B3A2F));
    if (flavour == 1)
        for (const Point seed : {Point{-28, 10}, Point{12, -20}, Point{26, 18}})
            art += fill(circle(seed, 6), Color::rgb(0xE8436B));
    return art;
}

Art tub(int flavour)
{
    const Color color = flavourColor(flavour);
    const Color box1 = nth(flavour + 1);
    Art art = widgets::groundShadow(170).at(0, 4);
    art += fill(polygon({{-90, -70}, {90, -70}, {74, 0}, {-74, 0}}, 14), box1);
    art += fill(box({-90, -46, 180, 16}, 6), tint(box1, 0.4));
    // The coloured ellipse is smaller than the dark one and 4 higher. Their back edges meet at y =
    // -94, while in front the dark one shows from -58 to -50, as the lip of the tub.
    art += fill(ellipse({0, -72}, 88, 22), shade(box1, 0.2)) + fill(ellipse({0, -76}, 80, 18), color);
    art += scoop(flavour).scaled(0.7).at(-10, -110) + scoop(flavour).scaled(0.55).at(40, -96);
    return art;
}

Art syrupBottle(int syrup)
{
    const Color color = syrupColor(syrup);
    Art art = widgets::groundShadow(110).at(0, 4);
    art += fill(box({-50, -130, 100, 130}, 26), color);
    art += fill(box({-40, -100, 80, 60}, 12), cream) + fill(heart({0, -72}, 26), color);
    art += fill(polygon({{-24, -130}, {24, -130}, {8, -170}, {-8, -170}}, 6), white);
    art += fill(box({-4, -184, 8, 18}, 4), white);
    art += stroke(polyline({{-34, -118}, {-34, -20}}), white.withAlpha(0.35), 9);
    return art;
}

Art drizzle(int syrup)
{
    const Color color = syrupColor(syrup);
    // Pool and runs are united, so they fill as a single shape. Each run starts at y = 10, in the
    // middle of the pool, and ends in a circle as wide as itself. The longest, of 64, reaches 10 +
    // 64 + 9 = 83.
    Path run = ellipse({0, 10}, 56, 22);
    for (const auto& [x, length] : {std::pair{-44.0, 44.0}, {-14.0, 64.0}, {18.0, 38.0}, {44.0, 56.0}})
        run = unite(run, unite(box({x - 9, 10, 18, length}), circle({x, 10 + length}, 9)));
    return fill(run, color) + fill(ellipse({-16, 4}, 16, 6), white.withAlpha(0.35));
}

Art topping(int number)
{
    switch (number) {
    case 1:
        return stroke(svg("M0 -20 Q6 -52 26 -64"), stalk, 6) + fill(circle({0, 0}, 30), cherryRed) +
               fill(circle({-10, -10}, 8), white.withAlpha(0.6));
    case 2: {
        Art bits;
        // Each sprinkle lies 3.2 further out than the last, from 10 to 45.2, and 137.5 degrees
        // further round, so no two share a direction. It is turned before it is moved, so that it
        // spins about its own middle and not about the origin.
        for (int i = 0; i < 12; ++i) {
            const double angle = i * 137.5;
            const Point at = polar({}, 10 + i * 3.2, angle);
            bits += fill(box({-12, -4, 24, 8}, 4), nth(i)).rotated(angle).at(at);
        }
        return bits;
    }
    case 3:
        return (waffled(box({-16, -70, 32, 120}, 8), Color::rgb(0xF4C27A)) +
                fill(box({-16, -70, 32, 12}, 6), tint(waffle, 0.3)))
            .rotated(18);
    // Takes 4 and any number without a case of its own.
    default:
        return picture("strawberry", 80);
    }
}

Art toppingPlate(int number)
{
    Art art = widgets::groundShadow(150).at(0, 26);
    art += fill(ellipse({0, 12}, 74, 28), Color::rgb(0xD9DEEA)) + fill(ellipse({0, 6}, 68, 24), white);
    art += fill(ellipse({0, 8}, 44, 13), tint(blue, 0.85));
    // The third place is higher and is drawn last, so it tops the heap. Topping 3 is 120 long, and
    // its smaller scale brings that to about 74.
    const Point heap[] = {{-24, -6}, {22, -4}, {0, -22}};
    for (const Point at : heap)
        art += topping(number).scaled(number == 3 ? 0.62 : 0.72).at(at);
    return art;
}

Art wallet()
{
    const Color leather = Color::rgb(0xB0704A);
    Art art = widgets::groundShadow(300).at(0, 6);
    // The back rises 70 above the front, whose top edge is at y = -120. The paying game cuts the
    // wallet in two at that height to slip a note between, so the edge can't move alone.
    art += fill(box({-150, -190, 300, 190}, 34), shade(leather, 0.15));
    art += fill(box({-150, -120, 300, 120}, 34), leather);
    art += stroke(box({-134, -104, 268, 90}, 24), tint(leather, 0.35), 5);
    art += fill(box({60, -92, 60, 44}, 14), Color::rgb(0xFFD43B)) + fill(circle({90, -70}, 9), shade(yellow, 0.3));
    return art;
}

Art banknote()
{
    const Color note = Color::rgb(0x7DDBA3);
    return fill(box({-110, -55, 220, 110}, 14), shade(note, 0.2)) + fill(box({-104, -50, 208, 100}, 12), note) +
           fill(circle({0, 0}, 30), tint(note, 0.5)) + fill(star({0, 0}, 20, 9, 5, 2), shade(note, 0.3)) +
           fill(circle({-74, -26}, 8), tint(note, 0.5)) + fill(circle({74, 26}, 8), tint(note, 0.5));
}

Art coin()
{
    return picture("coin", 90);
}

Art moneyBag()
{
    return widgets::groundShadow(200).at(0, 4) + picture("money-bag", 200).standing();
}

} // namespace studio::stories::icecream
