/*
 * Builds the scenery from which the coloring pages are composed, as layered Sketch values. The
 * grounds, from sky to water, are written in sheet coordinates and span the page, while the props
 * are drawn about an origin of their own and placed later with at(). In a sum of sketches the left
 * operand lies at the back, so a stalk or trunk comes before whatever hides its end. A finished
 * scene goes through centred() to lie on the outline from sheet().
 */
#include "studio/coloring/pages/Props.h"

namespace studio::coloring::pages {
namespace {

// These lie 40 beyond the sheet, at -40, 1160 and 920, so a ground's own sides and bottom fall
// outside and are cut away at the sheet's edge.
constexpr double west = -40, east = sheetSize.width + 40, foot = sheetSize.height + 40;

std::string number(double value)
{
    return std::to_string(int(value)) + " ";
}

// The crest must be an open path that ends at the right: the foot continues from its last point,
// and z returns to its first.
Sketch downToFoot(const std::string& crest)
{
    return area(crest + "V" + number(foot) + "H" + number(west) + "z");
}

} // namespace

Path sheet()
{
    return box(Rect::around({}, sheetSize.width, sheetSize.height), 36);
}

Sketch centred(const Sketch& scene)
{
    return scene.at(-sheetSize.width / 2, -sheetSize.height / 2);
}

std::size_t pageIndexOf(const std::string& button)
{
    // Reads the digits after the first underscore, so "o_3" gives 2. Without an underscore the
    // whole text is read, and stoul throws if it finds no number.
    return std::stoul(button.substr(button.find('_') + 1)) - 1;
}

Sketch sky()
{
    return flatGround(-40);
}

// The first control point lies two swells above the left end and the second one swell below the
// right, so hill(560, 500, 40) bends towards 480 and 540. The bottom corners repeat the radius of
// 36 from sheet() and must change with it.
Sketch hill(double left, double right, double swell)
{
    // Drawn to the sheet's very edge, since cutting it to size would put kinks into so gentle a curve.
    return area("M0 " + number(left) + "C380 " + number(left - 2 * swell) + "740 " + number(right + swell) + "1120 " +
                number(right) + "V844 c0 20 -16 36 -36 36 H36 c-20 0 -36 -16 -36 -36z");
}

Sketch water(double top, double shift)
{
    std::string crest = "M" + number(west - shift) + number(top);
    // Each pass adds a wave 200 wide, a swell and then the trough that t mirrors from it.
    // Unshifted, six waves run from -40 to 1160; a shift of 100 starts half a wave further left
    // and takes seven.
    for (double x = west - shift; x < east; x += 200)
        crest += "q50 -44 100 0 t100 0 ";
    return downToFoot(crest);
}

Sketch flatGround(double top)
{
    return downToFoot("M" + number(west) + number(top) + "H" + number(east));
}

Sketch sun()
{
    return area(star({}, 138, 92, 11, 9)) + area(circle({}, 66)) + face(50, 8).at(0, -10);
}

Sketch moon()
{
    return area(subtract(circle({}, 105), circle({62, -34}, 88))) + line(arc({-58, 4}, 14, 20, 160)) +
           line(arc({-22, 40}, 26, 70, 160));
}

Sketch cloud()
{
    return area(merged({box({-125, -22, 250, 80}, 40), circle({-42, -22}, 46), circle({28, -30}, 58)}));
}

Sketch twinkle()
{
    return area(star({}, 62, 33, 5, 7));
}

Sketch bubble(double radius)
{
    return area(circle({}, radius)) + line(arc({}, radius * 0.6, 200, 250));
}

Sketch wheel(double radius)
{
    return area(circle({}, radius)) + area(circle({}, radius * 0.46));
}

Sketch littleFish()
{
    return area(polygon({{40, 0}, {128, -58}, {128, 58}}, 14)) + area(ellipse({}, 80, 56)) + eye(-38, -12, 9) +
           line("M-62 18 q14 12 28 4 M2 -26 q20 26 0 52");
}

Sketch flower()
{
    return line("M0 0 V-130") + area("M0 -6 Q8 -76 80 -72 Q76 -2 0 -6z") + area(scalloped(52, 6, 31)).at(0, -170) +
           area(circle({0, -170}, 31));
}

Sketch tulip()
{
    return line("M0 0 V-110") + paired(area("M0 -2 Q6 -74 76 -76 Q74 -4 0 -2z")) +
           area("M-52 -206 L-24 -176 L0 -212 L24 -176 L52 -206 C74 -70 -74 -70 -52 -206z");
}

Sketch tuft()
{
    return line("M-16 0 q-4 -20 -18 -30 M0 0 v-42 M16 0 q4 -20 18 -30");
}

Sketch appleTree()
{
    Sketch tree =
        area("M-50 0 Q-28 -70 -32 -230 H32 Q28 -70 50 0 Q0 12 -50 0z") + area(scalloped(112, 8, 56)).at(0, -330);
    for (const Point spot : {Point{-68, -322}, {22, -396}, {58, -288}})
        tree += (area(circle({}, 31)) + line("M0 -20 q0 -18 10 -26")).at(spot.x, spot.y);
    return tree;
}

Sketch palm()
{
    const Sketch frond = area("M0 0 Q70 -96 190 -8 Q96 22 0 0z");
    const Sketch crown = paired(frond.at(0, 0, 0.95, -48) + frond.at(0, 0, 1, 34) + frond.at(0, 0, 1.05, -6));
    return area("M-44 0 Q-44 -200 -4 -390 H48 Q20 -200 44 0 Q0 14 -44 0z") +
           line("M-41 -90 q38 16 76 2 M-33 -180 q32 16 66 4 M-21 -270 q28 14 57 4") + crown.at(22, -400) +
           area(circle({22, -384}, 32));
}

Sketch pine()
{
    // The tiers go from the bottom up, so that each hides the tip of the one before.
    return area(box({-30, -80, 60, 80}, 8)) + area(polygon({{0, -290}, {140, -66}, {-140, -66}}, 16)) +
           area(polygon({{0, -370}, {112, -176}, {-112, -176}}, 14)) +
           area(polygon({{0, -440}, {82, -282}, {-82, -282}}, 12));
}

Sketch toadstool()
{
    const Path cap = svg("M-104 -84 C-104 -220 104 -220 104 -84 Q0 -58 -104 -84z");
    return area("M-32 -90 Q-54 0 -30 2 H30 Q54 0 32 -90z") + area(cap) + area(circle({-40, -122}, 26)) +
           area(circle({38, -136}, 26));
}

Sketch seaweed()
{
    return area("M-26 0 C-70 -70 -4 -110 -40 -180 C-66 -236 -30 -280 6 -320 C4 -260 50 -240 30 -180 "
                "C14 -130 76 -80 30 0z");
}

} // namespace studio::coloring::pages
