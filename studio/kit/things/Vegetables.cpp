/*
 * Draws vegetables as stacks of flat filled and stroked shapes, with no state kept between calls.
 * Terms joined with + stack from back to front, so the order of a sum decides what hides what.
 * Leaves and stalks are built upright, with y falling towards the top and their foot near the
 * origin, so they can be turned about the foot before at() moves them into place. The helpers
 * shape and group the leaves, and the public functions add roots, stems and highlights, then hand
 * the finished stack to likePicture as the last step.
 */
#include "studio/kit/things/Drawing.h"
#include "studio/kit/things/Foods.h"

namespace studio::things {
namespace {

using palette::cream;

/// An oval with a frilly edge.
Path frill(Point centre, double radiusX, double radiusY, int waves)
{
    // The edge has an even number of points, alternating between 1.04 and 0.9 of the radius, so
    // the frill closes without two peaks or two dips side by side. With 7 waves that is 14 points
    // about 25.7 degrees apart. A radius of 25 reaches 26 at a peak and 22.5 at a dip, so the
    // shape slightly exceeds the radii passed in.
    std::vector<Point> edge;
    for (int i = 0; i < 2 * waves; ++i) {
        const Point way = polar({}, i % 2 ? 0.9 : 1.04, 180.0 * i / waves);
        // The unit direction is stretched separately on each axis, which makes an oval from evenly
        // spaced angles.
        edge.push_back(centre + Point{way.x * radiusX, way.y * radiusY});
    }
    return blob(edge);
}

/// The veins of a leaf that grows upwards from the origin.
Art veins(double length, Color color, double width = 4)
{
    Path lines = polyline({{}, {0, -length}});
    for (double along : {0.25, 0.48, 0.7}) {
        // Side veins get shorter towards the tip, which keeps them inside a tapering leaf. For a
        // length of 100 the reaches are 29.5, 23.5 and 17.8, and the highest pair ends at 87.8,
        // still below the tip of the midrib.
        const double reach = length * (0.36 - along * 0.26);
        lines.append(
            polyline({{-reach, -length * along - reach}, {0, -length * along}, {reach, -length * along - reach}}));
    }
    return stroke(lines, color, width);
}

/// Copies that spread from the origin, the middle one in front.
Art fan(const Art& side, const Art& middle, double degrees)
{
    // The side copy is turned before it is mirrored, so the pair leans apart by the same angle and
    // both still meet at the origin.
    return withMirrorImage(side.rotated(degrees)) + middle;
}

Art rootLeaves(Color stalk)
{
    const auto one = [&](Color color) {
        // The stalk goes over the blade and stops at -30, where the veins take over. They run on
        // to -86, short of the blade's top near -98.
        return fill(frill({0, -58}, 25, 40, 7), color) + stroke(polyline({{}, {0, -30}}), stalk, 13) +
               veins(56, tint(color, 0.4), 3).at(0, -30);
    };
    return fan(one(darkGreen), one(leafGreen), 34);
}

} // namespace

Art radish()
{
    const Path root = svg("M0 -52 C76 -52 74 42 16 58 Q6 66 0 96 Q-6 66 -16 58 C-74 42 -76 -52 0 -52 z");
    // The leaves come first so that the root covers their feet: they start at y -44, eight units
    // below the root's top at -52. The cream ellipse is larger than the tip it colours, and
    // clipping it to the root leaves just the pale end. Turning the finished group keeps its parts
    // aligned.
    return likePicture((rootLeaves(lightGreen).at(0, -44) + plump(root, Color::rgb(0xF0305A)) +
                        fill(ellipse({0, 84}, 40, 36), cream).clippedTo(root) + gleam({0, 2}, 38))
                           .rotated(22));
}

Art turnip()
{
    const Path root = svg("M0 -52 C100 -56 102 48 20 66 Q6 72 0 94 Q-6 72 -20 66 C-102 48 -100 -56 0 -52 z");
    return likePicture(rootLeaves(lightGreen).at(0, -44) + plump(root, Color::rgb(0xFBF0DC)) +
                       fill(frill({0, -46}, 104, 56, 12), Color::rgb(0xB45BC4)).clippedTo(root) +
                       stroke(svg("M-48 30 q14 8 28 8 M14 44 q12 0 24 -7"), Color::rgb(0xDCC8AE), 4) +
                       gleam({-8, 8}, 46, 215, 255));
}

Art rhubarb()
{
    const auto stalk = [](Color stem, Color top) {
        // The veins take the stem's colour and begin at -112, just above the stem's end at -108,
        // so stalk and ribs read as one piece. The thin pale line must follow the thick stroke, or
        // it would be covered.
        return fill(frill({0, -150}, 48, 48, 8), top) + veins(72, stem).at(0, -112) +
               stroke(polyline({{0, 20}, {0, -108}}), stem, 25) +
               stroke(polyline({{-4, 14}, {-4, -98}}), tint(stem, 0.35), 5);
    };
    return likePicture((withMirrorImage(stalk(Color::rgb(0xD42C55), darkGreen).rotated(11).at(22, 6)) +
                        stalk(Color::rgb(0xF4506C), leafGreen).at(0, -4))
                           .rotated(28));
}

Art celery()
{
    const auto stalk = [](Color stem, Color top) {
        return fill(polygon({{-20, 20}, {-13, -130}, {13, -130}, {20, 20}}, 12), stem) +
               stroke(svg("M-6 8 L-4 -112 M6 8 L4 -112"), shade(stem, 0.14), 3) +
               fill(frill({-16, -138}, 23, 22, 6), top) + fill(frill({18, -142}, 23, 22, 6), top) +
               fill(frill({0, -164}, 23, 24, 6), tint(top, 0.12));
    };
    return likePicture((withMirrorImage(stalk(lightGreen, darkGreen).rotated(9).at(22, 0)) +
                        stalk(Color::rgb(0xC2EC86), leafGreen) + fill(box({-44, 4, 88, 26}, 13), Color::rgb(0xE4F5BC)))
                           .rotated(28));
}

Art asparagus()
{
    const auto spear = [](Color color) {
        const Color tip = color.mixed(Color::rgb(0x5C6B7A), 0.4);
        Art art = stroke(polyline({{0, 90}, {0, -70}}), color, 25) +
                  fill(svg("M0 -124 C24 -100 22 -66 0 -62 C-22 -66 -24 -100 0 -124 z"), tip) +
                  stroke(svg("M-10 -86 L0 -76 L10 -86 M-7 -101 L0 -93 L7 -101"), tint(color, 0.3), 3);
        for (int i = 0; i < 4; ++i)
            art += fill(polygon({{-6, 6}, {0, -9}, {6, 6}}, 1), tip).at(i % 2 ? 4 : -4, -42 + i * 36);
        return art;
    };
    return likePicture((withMirrorImage(spear(leafGreen).rotated(5).at(28, 6)) + spear(lightGreen) +
                        fill(box({-43, 32, 86, 20}, 7), berryRed))
                           .rotated(34));
}

Art okra()
{
    const auto pod = [](Color color) {
        // The cap comes last because it hides two edges: the pod's flat top at -72 and the lower
        // end of the stem at -84 both fall within its span of -90 to -66.
        return stroke(polyline({{0, -84}, {3, -108}}), darkGreen, 13) +
               fill(svg("M-25 -72 C-36 0 -18 70 12 112 C22 60 34 0 25 -72 z"), color) +
               stroke(svg("M-9 -64 Q-16 30 8 90 M10 -64 Q15 10 11 70"), tint(color, 0.35), 4) +
               fill(polygon({{-28, -66}, {-17, -90}, {17, -90}, {28, -66}}, 7), darkGreen);
    };
    const Art slice = fill(regularPolygon({}, 42, 5, 7), leafGreen) +
                      fill(regularPolygon({}, 32, 5, 6), Color::rgb(0xDDF3B0)) +
                      rosette(fill(circle({0, -16}, 7), cream) + stroke(circle({0, -16}, 7), lightGreen, 2.5), 5);
    return likePicture(pod(leafGreen).rotated(42).at(-8, -24) + pod(Color::rgb(0x74CB52)).rotated(22).at(30, 4) +
                       slice.at(58, 58));
}

Art spinach()
{
    const auto one = [](Color color) {
        // The stem's end at -46 overlaps the blade's foot at -42, so no gap opens between them.
        // The veins stop at -142, inside the tip at -164.
        return fill(svg("M0 -42 C-70 -44 -44 -140 0 -164 C44 -140 70 -44 0 -42 z"), color) +
               stroke(polyline({{0, 22}, {0, -46}}), lightGreen, 14) + veins(98, tint(color, 0.4)).at(0, -44);
    };
    return likePicture(fan(one(Color::rgb(0x1E7445)).scaled(0.9), one(Color::rgb(0x2F9E50)), 33));
}

Art lettuce()
{
    const auto one = [](Color color) {
        return fill(frill({0, -72}, 52, 74, 11), color) + veins(112, tint(color, 0.55), 5).at(0, -6);
    };
    // The wide fan is painted first and the narrower, smaller one over it, so the big upright leaf
    // of the first fan shows behind the paler heart.
    return likePicture(fan(one(leafGreen), one(Color::rgb(0x5CC455)).scaled(1.14), 42) +
                       fan(one(lightGreen).scaled(0.9), one(Color::rgb(0xC4EE7C)).scaled(0.78), 22));
}

Art cabbage()
{
    const Color heart = Color::rgb(0xC6EBA0), middle = Color::rgb(0x8FD483);
    // Both wrapping leaves are drawn for the left half only. Their lower ends lie on x = 0, so the
    // mirrored halves meet at the centre line. The outer pair is painted after the inner pair and
    // covers its lower part.
    const Art wrap = fill(svg("M0 84 C-60 84 -88 30 -72 -42 C-20 -34 34 20 0 84 z"), middle) +
                     veins(100, tint(middle, 0.6)).rotated(-27).at(-6, 74);
    const Art outer = fill(svg("M0 92 C-70 100 -108 50 -104 -12 C-62 0 -60 62 0 92 z"), leafGreen);
    return likePicture(fill(frill({0, 0}, 100, 88, 7), darkGreen) + plump(circle({0, 4}, 76), heart, 8) +
                       stroke(svg("M-40 -50 Q10 -52 30 -14"), shade(heart, 0.18), 4) + withMirrorImage(wrap) +
                       withMirrorImage(outer));
}

Art cauliflower()
{
    const Color curd = Color::rgb(0xFFF6DF);
    Art head = fill(circle({0, -10}, 60), curd);
    for (Point spot : {Point{0, -62},
                       {-40, -48},
                       {40, -48},
                       {-62, -12},
                       {62, -12},
                       {-22, -20},
                       {24, -20},
                       {-36, 20},
                       {36, 20},
                       {0, 16}})
        head += fill(frill(spot + Point{1, 4}, 31, 30, 7), Color::rgb(0xE8D5AE)) + fill(frill(spot, 29, 28, 7), curd);
    // One leaf with its foot near the origin serves three times: tilted by 52 degrees and mirrored
    // at the sides, then small and upright in front.
    const Art front = fill(frill({0, -50}, 30, 54, 7), leafGreen) + veins(84, lightGreen);
    return likePicture(fill(frill({0, 4}, 106, 78, 9), darkGreen) + head +
                       withMirrorImage(front.rotated(52).at(0, 88)) + front.scaled(0.66).at(0, 92));
}

Art artichoke()
{
    const auto scale = [](Color color) {
        const Path bract = svg("M0 -38 C34 -16 32 26 0 30 C-32 26 -34 -16 0 -38 z");
        // The circle reaches down to -24 and the bract starts at -38, so clipping colours only the
        // tip. The outline follows, to stay visible over that colour.
        return fill(bract, color) + fill(circle({0, -42}, 18), Color::rgb(0x9A62A8)).clippedTo(bract) +
               stroke(bract, darkGreen, 3);
    };
    Art art = stroke(polyline({{0, 50}, {0, 104}}), leafGreen, 30) + fill(ellipse({0, 6}, 62, 66), darkGreen);
    // Numbers of scales from the top row down. Rows are 26 apart while a scale is 68 high, so a
    // lower row covers the feet of the one above and leaves its tips showing.
    const std::array rows{1, 2, 3, 4, 3};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int i = 0; i < rows[row]; ++i) {
            // Centres the row on x = 0. Four scales give -1.5, -0.5, 0.5 and 1.5, hence x of -57,
            // -19, 19 and 57. The division must be by 2.0, since integer division would push even
            // rows off centre.
            const double across = i - (rows[row] - 1) / 2.0;
            art += scale(Color::rgb(0xA5D678).mixed(leafGreen, row * 0.17))
                       .rotated(across * row * 5.5)
                       .at(across * 38, -58 + row * 26.0);
        }
    }
    return likePicture(art);
}

} // namespace studio::things
