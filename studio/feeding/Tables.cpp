/*
 * Paints table tops as layers of bands and repeated figures, and dishes as flat ellipses on a
 * common slab. Repeats are counted to fit the table's width of 2600, so a change of width needs
 * new counts.
 */
#include "studio/feeding/Tables.h"

#include "studio/feeding/Serving.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Props.h"

namespace studio::feeding::tables {
namespace {

using namespace palette;

Art band(double top, double height, Color color)
{
    return fill(box({0, top, width, height}), color);
}

Art slab(Color side, Color top)
{
    constexpr double radius = dishWidth / 2;
    return fill(ellipse({0, 26}, radius, 66), ink.withAlpha(0.12)) + fill(ellipse({0, 13}, radius, 66), side) +
           fill(ellipse({}, radius, 66), top);
}

} // namespace

Art wooden(Color color)
{
    return scenery::tableTop(width, depth, color);
}

Art gingham(Color color)
{
    return scenery::tableCloth(tint(color, 0.25), width, depth) + band(0, 16, tint(color, 0.25));
}

Art striped(Color color)
{
    // The 26 stripes are 50 wide and 100 apart, from 25 to 2575, which leaves 25 free at both
    // ends.
    return band(0, depth, tint(color, 0.8)) + repeated(fill(box({25, 0, 50, depth}), tint(color, 0.7)), 26, {100, 0}) +
           band(0, 22, tint(color, 0.2));
}

Art patterned(Color color, const Art& motif)
{
    // Tinting by the full amount turns the motif into a silhouette of one colour. The rows at 185
    // and 355 start 80 further right than those at 100 and 270, half a step, so the motifs are
    // staggered.
    const Art row = repeated(motif.fitted(40, 40).centred().tinted(tint(color, 0.9), 1), 16, {160, 0});
    return band(0, depth, tint(color, 0.72)) + repeated(row.at(60, 100), 2, {0, 170}) +
           repeated(row.at(140, 185), 2, {0, 170}) + band(0, 24, tint(color, 0.1)) +
           repeated(fill(ellipse({25, 24}, 25, 20), tint(color, 0.1)), 52, {50, 0});
}

Art roadway(Color verge)
{
    return band(0, depth, Color::rgb(0xB4B0C8)) + band(0, 30, verge) + band(30, 16, cream) +
           repeated(fill(box({30, 186, 110, 14}, 7), white.withAlpha(0.45)), 13, {200, 0});
}

Art plate(Color rim)
{
    return slab(shade(rim, 0.12), rim) + fill(ellipse({}, 226, 56), white) +
           fill(ellipse({0, 3}, 160, 36), Color::rgb(0xEEF1FA));
}

Art board()
{
    return slab(shade(wood, 0.2), tint(wood, 0.25)) + stroke(ellipse({}, 215, 50), wood, 6);
}

Art turntable(Color rim)
{
    return slab(shade(rim, 0.2), rim) + fill(ellipse({}, 220, 53), Color::rgb(0xE4E2F0)) +
           stroke(ellipse({}, 150, 34), white, 7);
}

} // namespace studio::feeding::tables
