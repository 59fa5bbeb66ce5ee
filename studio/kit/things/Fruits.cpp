/*
 * Draws fruits from layered shapes, where a piece added later covers those before it. Both berries
 * come from one builder of bead rows. The fig, grapefruit and guava set a cut half in front of a
 * whole fruit. All the drawings end in likePicture, so their coordinates need only agree with one
 * another.
 */
#include "studio/kit/things/Drawing.h"
#include "studio/kit/things/Foods.h"

namespace studio::things {
namespace {

using palette::brown;
using palette::cream;

/// Rows of juicy beads under a green cap.
Art berry(const std::vector<int>& rows, Color color)
{
    Art core, beads;
    // Going from the last row up makes each row overlap the one beneath it. The test comes before
    // the decrement, so the unsigned index stops at 0 and an empty list draws no beads.
    for (std::size_t row = rows.size(); row-- > 0;) {
        for (int i = 0; i < rows[row]; ++i) {
            // Centres the row on x = 0: three beads lie at -37, 0 and 37, four at -55.5, -18.5,
            // 18.5 and 55.5, over the gaps of a row of three.
            const Point spot{(i - (rows[row] - 1) / 2.0) * 37, row * 31.0};
            // The dark rims gather in a layer below all the beads, or they would cover parts of
            // neighbouring beads.
            core += fill(circle(spot, 24), shade(color, 0.35));
            beads += fill(circle(spot, 20), row % 2 ? color : tint(color, 0.1)) +
                     fill(circle(spot + Point{-6, -7}, 5), tint(color, 0.55));
        }
    }
    Art cap = stroke(svg("M0 -20 q0 -25 14 -38"), darkGreen, 10);
    for (double degrees : {-105, -55, 55, 105})
        cap += leaf(62, 30).rotated(degrees).at(0, -20);
    return likePicture(core + beads + cap);
}

Art seedRing(Point centre, double radius, int count, Color color)
{
    return rosette(fill(ellipse({0, -radius}, 3.5, 6), color), count).at(centre);
}

} // namespace

Art raspberry()
{
    return berry({3, 4, 4, 3, 2}, Color::rgb(0xF2386B));
}

Art blackberry()
{
    return berry({3, 4, 4, 4, 3, 2}, Color::rgb(0x54368A));
}

Art fig()
{
    const Path body = svg("M-9 -88 C-12 -45 -72 -30 -72 25 C-72 95 72 95 72 25 C72 -30 12 -45 9 -88 z");
    const Color skin = Color::rgb(0x7B4397);
    const Art stalk = stroke(polyline({{0, -84}, {4, -100}}), leafGreen, 17);
    const Art whole =
        stalk + plump(body, skin) + stroke(svg("M-6 -50 Q-55 0 -40 55 M0 -40 Q-15 10 -8 62"), tint(skin, 0.2), 5);
    const Art half = stalk + fill(body, shade(skin, 0.15)) + fill(grow(body, -7), cream) +
                     fill(grow(body, -19), Color::rgb(0xE8506E)) + seedRing({0, 21}, 29, 12, Color::rgb(0xFFD98A)) +
                     seedRing({0, 21}, 12, 5, Color::rgb(0xFFD98A));
    return likePicture(whole.rotated(-12).at(-34, -12) + half.scaled(0.88).rotated(12).at(40, 20));
}

Art grapefruit()
{
    const Color peel = Color::rgb(0xFFB238);
    // At its widest a segment spans about 31 degrees of the 36 that each of ten has, so cream
    // shows between them.
    const Art segment = fill(polygon({{0, -8}, {-16, -58}, {0, -62}, {16, -58}}, 4), Color::rgb(0xFF6470));
    const Art half = fill(circle({}, 76), shade(peel, 0.1)) + fill(circle({}, 68), cream) + rosette(segment, 10);
    return likePicture(leaf(60, 34).rotated(50).at(-30, -92) + plump(circle({-30, -22}, 78), peel) +
                       gleam({-30, -22}, 58) + half.at(30, 26));
}

Art guava()
{
    const Path body = blob({{0, -76}, {44, -52}, {70, 14}, {42, 68}, {-42, 68}, {-70, 14}, {-44, -52}});
    const Art whole = leaf(66, 36, darkGreen).rotated(62).at(0, -78) +
                      stroke(polyline({{0, -70}, {-3, -92}}), brown, 10) + plump(body, lightGreen) + gleam({0, 6}, 50);
    const Art half = fill(circle({}, 62), leafGreen) + fill(circle({}, 55), Color::rgb(0xF3F7C8)) +
                     fill(circle({}, 48), Color::rgb(0xFF7F8E)) + seedRing({}, 26, 10, cream) +
                     seedRing({}, 9, 3, cream);
    return likePicture(whole.at(-28, -8) + half.at(42, 30));
}

Art papaya()
{
    const Path body =
        blob({{0, -112}, {38, -84}, {52, -20}, {66, 50}, {38, 102}, {-38, 102}, {-66, 50}, {-52, -20}, {-38, -84}});
    Art art = stroke(polyline({{0, -108}, {0, -122}}), darkGreen, 14) + fill(body, leafGreen) +
              fill(grow(body, -7), palette::yellow) + fill(grow(body, -12), Color::rgb(0xFF8438)) +
              fill(ellipse({0, 18}, 29, 62), Color::rgb(0xFFB45E));
    // The rows hold 1, 2, 3, 2, 3, 2 and 1 seeds: odd rows two, rows 0 and 6 one because row % 6
    // is 0 there, and rows 2 and 4 three.
    for (int row = 0; row < 7; ++row)
        for (double x : row % 2 ? std::vector{-8.0, 8.0} : row % 6 ? std::vector{-15.0, 0.0, 15.0} : std::vector{0.0})
            art += fill(circle({x, -26.0 + row * 15}, 6.5), palette::ink);
    return likePicture(art.rotated(32));
}

Art plum()
{
    const Color skin = Color::rgb(0x9347B5);
    return likePicture(
        stroke(svg("M0 -66 q-2 -22 -12 -36"), brown, 10) + leaf(72, 40).rotated(62).at(-4, -80) +
        plump(svg("M0 -70 C60 -92 100 -20 70 42 C55 72 20 88 0 88 C-20 88 -55 72 -70 42 C-100 -20 -60 -92 0 -70 z"),
              skin) +
        stroke(svg("M2 -64 Q36 0 10 72"), shade(skin, 0.3), 6) + gleam({0, 0}, 58));
}

} // namespace studio::things
