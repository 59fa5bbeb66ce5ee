/*
 * Draws the coloured trunk of each member, from which the monsters' silhouettes and ink lines are
 * taken. outfitOf() chooses the pieces from a few small shapes, and dressedTrunk() stacks them on
 * the member's build, cutting only the worn ones to the body. A garment that moves here also moves
 * the lines under which saved strokes lie.
 */
#include "studio/coloring/monsters/Outfits.h"

#include "studio/kit/art/Arrange.h"
#include "studio/kit/cast/Build.h"

namespace studio::coloring::monsters {
namespace {

using namespace palette;
using namespace cast;

struct Outfit {
    /// Cut to the trunk.
    Art worn;
    /// These may stick out.
    Art trimmings;
    // Drawn with its origin on the top of the head.
    Art hat;
};

/// From a sagging waistline down.
Art below(double waist, Color color)
{
    // The edge passes through the waist in the middle and lies 34 higher at x -200 and 200. Sides
    // and foot run far out, relying on the later cut to the body.
    return fill(svg("M-200 -34 Q0 34 200 -34 V200 H-200z"), color).at(0, waist);
}

Art bow(Color color)
{
    // One loop is drawn and mirrored; the knot goes on last and hides where the two meet.
    return withMirrorImage(fill(polygon({{0, 0}, {62, -34}, {62, 34}}, 10), color)) + fill(circle({}, 16), yellow);
}

Art dots(Color color)
{
    return fill(discs({{{-84, -74}, 21}, {{0, -60}, 24}, {{84, -74}, 21}}), color);
}

Outfit outfitOf(Member member)
{
    switch (member) {
    case Plum:
        return {below(-112, blue) + fill(svg("M-42 -92 H42 C42 -20 -42 -20 -42 -92z"), yellow)};
    case Mango:
        // Bands are laid from the highest waist down, each covering the lower part of the one
        // before. Blue at -124 and yellow at -90 leave a blue stripe 34 high.
        return {below(-124, blue) + below(-90, yellow) + below(-56, red)};
    case Minty:
        return {below(-112, yellow) + dots(red)};
    case Berry:
        return {below(-110, red) + withMirrorImage(fill(circle({88, -68}, 20), green)), bow(purple).at(0, -76)};
    case Sunny:
        return {fill(
            svg("M-180 -120 L-112 -84 L-84 -112 L-44 -70 L0 -96 L44 -70 L84 -112 L112 -84 L180 -120 V0 H-180z"), blue)};
    case Rosie:
        return {below(-100, green) + fill(heart({0, -60}, 70), purple), bow(blue).scaled(0.9).at(0, -296)};
    case Cherry:
        // The empty braces skip the trimmings, so that the crown becomes the hat. Its foot reaches
        // 16 below the top of the head, which leaves no gap on a round skull.
        return {below(-96, blue) + fill(star({0, -58}, 36, 20, 5, 4), yellow) +
                    withMirrorImage(fill(circle({94, -64}, 19), green)),
                {},
                fill(polygon({{-52, 16}, {-64, -64}, {-28, -34}, {0, -78}, {28, -34}, {64, -64}, {52, 16}}, 5), green)};
    case Pickle:
        return {below(-134, red) + below(-100, blue) + dots(yellow).scaled(0.8).at(0, -6)};
    case Frosty:
        return {below(-128, red) + below(-90, Color::rgb(0x8ED1FC)),
                fill(box({-22, 0, 50, 74}, 10), yellow).rotated(-12).at(46, -108)};
    case Cocoa:
        return {below(-120, green) + fill(polygon({{-80, -114}, {80, -114}, {0, -36}}, 8), red) +
                fill(ellipse({0, -213}, 17, 11), ink)};
    case Pixie:
        return {below(-104, yellow) + fill(star({0, -60}, 34, 19, 5, 4), teal) +
                withMirrorImage(fill(heart({100, -266}, 50), green))};
    case Spike:
        break;
    }
    // Serves Spike, and any member the switch does not name.
    return {below(-112, blue) + dots(yellow)};
}

} // namespace

Art dressedTrunk(Member member)
{
    const Build& build = buildOf(member);
    const Outfit outfit = outfitOf(member);
    // What lies behind must come first and the hat last, since each piece covers those before it.
    return build.behind + fill(build.body, build.color) + outfit.worn.clippedTo(build.body) + outfit.trimmings +
           outfit.hat.at(0, build.headTop);
}

} // namespace studio::coloring::monsters
