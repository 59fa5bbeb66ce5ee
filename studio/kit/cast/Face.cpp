/*
 * Draws a monster's features from the measurements in its Build. Eye shapes are written for a
 * radius of 1 and copied onto the eyes, while mouths are written at full size with the upper lip
 * near y = 0 and scaled at the end. Teeth and tongue are cut to the mouth they sit in. The
 * functions after the face ones look up a member's Build themselves and hand out single features.
 */
#include "studio/kit/cast/Face.h"

namespace studio::cast {
namespace {

using namespace palette;

constexpr Color gullet = Color::rgb(0x5C2340);
constexpr Color tongue = Color::rgb(0xFF7B84);
constexpr double lineWidth = 9;

/// Repeats a shape, drawn for an eye of radius 1 on the right of the face, for every eye.
Path onEveryEye(const Build& build, const Path& shape)
{
    Path all;
    for (Point eye : build.eyes) {
        // A negative width mirrors the shape for eyes left of the middle, so its right side is the
        // outer side on both. An eye at x = 0 stays unmirrored.
        const double side = eye.x < 0 ? -1 : 1;
        all.append(shape.transformed(Matrix::placing(eye, side * build.eyeRadius, build.eyeRadius, 0)));
    }
    return all;
}

Art openEyes(const Build& build, double size)
{
    const Art whites = fill(onEveryEye(build, circle({}, size)), white);
    if (!build.hasLashes)
        return whites;
    const std::vector<double> angles = build.eyes.size() == 1 ? std::vector{-122.0, -90.0, -58.0} //
                                                              : std::vector{-62.0, -36.0};
    Path lashes;
    // A lash starts inside the white and ends 10 units past it. The division turns those units
    // into radii: at a radius of 37 and a size of 1 the tip lies at about 1.27.
    for (double angle : angles)
        lashes.append(polyline({polar({}, 0.9, angle), polar({}, size + 10 / build.eyeRadius, angle + 3)}));
    // The whites go on top and hide the roots of the lashes.
    return stroke(onEveryEye(build, lashes), ink, 6) + whites;
}

Art sadEyes(const Build& build)
{
    const Path brow =
        svg(build.eyes.size() == 1 ? "M-0.5 -1.14 Q0 -1.36 0.5 -1.14" : "M-0.3 -1.36 Q0.2 -1.1 0.8 -1.02");
    const Art tear = fill(svg("M0 -16 C18 6 12 16 0 16 C-12 16 -18 6 0 -16z"), Color::rgb(0xD0F0FF));
    // The tear hangs from the last eye in the list: for an eye at (45, -250) with a radius of 40
    // it lands at (73, -200).
    return openEyes(build, 1) + stroke(onEveryEye(build, brow), ink, 7) +
           tear.at(build.eyes.back() + Point{build.eyeRadius * 0.7, build.eyeRadius + 10});
}

Art pupilOfRadius(double radius)
{
    return fill(circle({}, radius), ink) + fill(circle(Point{0.3, -0.34} * radius, radius * 0.33)
                                                    .append(circle(Point{-0.36, 0.38} * radius, radius * 0.14)),
                                                white);
}

/// Teeth that reach from well above the upper lip, at y = 0, to a little below it. Tusks point upwards.
Path teethOf(Teeth teeth)
{
    // Starts 24 above the lip, so that cutting to the mouth removes the rounded top.
    const auto tooth = [](double x, double width, double length) {
        return box({x - width / 2, -24, width, 24 + length}, 7);
    };
    // The tip may lie above or below the root, which is how tusks come to point upwards.
    const auto fang = [](double x, double root, double tip) {
        return polygon({{x - 17, root}, {x + 17, root}, {x, tip}}, 6);
    };
    switch (teeth) {
    case Teeth::One:
        return tooth(0, 30, 22);
    case Teeth::Two:
        return tooth(-15, 25, 21).append(tooth(15, 25, 21));
    case Teeth::Row:
        return tooth(-33, 20, 12).append(tooth(-11, 20, 16)).append(tooth(11, 20, 16)).append(tooth(33, 20, 12));
    case Teeth::Fangs:
        return fang(-28, -16, 26).append(fang(28, -16, 26));
    case Teeth::Tusks:
        return fang(-30, 10, -36).append(fang(30, 10, -36));
    case Teeth::None:
        break;
    }
    return {};
}

Art teethIn(const Path& region, Teeth teeth, double level)
{
    if (teeth == Teeth::None)
        return {};
    return fill(intersect(teethOf(teeth).transformed(Matrix::translation({0, level})), region), white);
}

Art gaping(const Path& cavity, Teeth teeth)
{
    const Rect inside = cavity.bounds();
    // Centred on the bottom edge, so the cut leaves the upper half of the tongue.
    const Path tongueShape = ellipse({0, inside.bottom()}, inside.width * 0.32, inside.height * 0.36);
    // Tusks are rooted at the lower edge and other teeth just under the upper one. In a grin,
    // whose bottom is at 66, the tips of the tusks reach up to 22.
    const double teethLevel = teeth == Teeth::Tusks ? inside.bottom() - 8 : inside.y + 5;
    return fill(cavity, gullet) + fill(intersect(tongueShape, cavity), tongue) + teethIn(cavity, teeth, teethLevel);
}

Art smile(Teeth teeth)
{
    const std::string line = "M-50 12 Q0 56 50 12";
    // The smile is a mere line, so it is closed into a region to cut the teeth by: upwards for
    // tusks, downwards for the others. A full row is left out. The line is stroked last, over the
    // cut edges.
    const Art bared = teeth == Teeth::Tusks ? teethIn(svg(line + " V-30 H-50z"), teeth, 30)
                      : teeth == Teeth::Row ? Art()
                                            : teethIn(svg(line + " V90 H-50z"), teeth, teeth == Teeth::Fangs ? 28 : 33);
    return bared + stroke(svg(line), ink, lineWidth);
}

// The smile is drawn over the tip, so the tongue comes out from under the line. The monster's own
// teeth are not shown here.
Art lick()
{
    // Edged in ink, or it would not show on the red and the pink monster.
    const Path tip = svg("M0 34 Q20 34 36 23 C54 64 10 78 0 34z");
    return fill(tip, tint(tongue, 0.2)) + stroke(tip, ink, 6) + smile(Teeth::None);
}

// Teeth matter to Smile, Grin, Open and Ah; the other shapes ignore them. None gives empty art.
Art mouthShape(Mouth shape, Teeth teeth)
{
    switch (shape) {
    case Mouth::Smile:
        return smile(teeth);
    case Mouth::Grin:
        return gaping(svg("M-50 4 Q0 14 50 4 Q61 3 59 14 C53 50 28 66 0 66 C-28 66 -53 50 -59 14 Q-61 3 -50 4z"),
                      teeth);
    case Mouth::Open:
        return gaping(svg("M-56 -4 Q0 0 56 -4 Q72 -4 71 12 C69 66 40 96 0 96 C-40 96 -69 66 -71 12 Q-72 -4 -56 -4z"),
                      teeth);
    case Mouth::Ah:
        return gaping(svg("M0 4 C26 4 46 4 46 26 C46 56 26 74 0 74 C-26 74 -46 56 -46 26 C-46 4 -26 4 0 4z"), teeth);
    case Mouth::Oh:
        return gaping(ellipse({0, 36}, 25, 30), Teeth::None);
    case Mouth::Full:
        return stroke(svg("M-40 28 Q-20 40 0 32 Q20 40 40 28 M-50 10 Q-36 28 -48 48 M50 10 Q36 28 48 48"), ink,
                      lineWidth - 1);
    case Mouth::Lick:
        return lick();
    case Mouth::Frown:
        return stroke(svg("M-32 44 Q0 14 32 44"), ink, lineWidth);
    case Mouth::None:
        break;
    }
    return {};
}

} // namespace

Art face::eyes(const Build& build, Eyes look)
{
    switch (look) {
    case Eyes::Open:
        return openEyes(build, 1);
    case Eyes::Wide:
        return openEyes(build, 1.1);
    case Eyes::Closed:
        return stroke(onEveryEye(build, svg("M-0.7 0.05 Q0 0.75 0.7 0.05")), ink, lineWidth);
    case Eyes::Happy:
        return stroke(onEveryEye(build, svg("M-0.66 0.3 C-0.5 -0.5 0.5 -0.5 0.66 0.3")), ink, lineWidth + 1);
    case Eyes::Sad:
        return sadEyes(build);
    case Eyes::None:
        break;
    }
    return {};
}

Art face::pupils(const Build& build, Eyes look)
{
    // The remaining looks are drawn as lines or not at all, and have no pupils.
    if (look != Eyes::Open && look != Eyes::Wide && look != Eyes::Sad)
        return {};
    // Wide eyes get smaller pupils in larger whites: 20 instead of 23.2 at a radius of 40.
    const Art one = pupilOfRadius(build.eyeRadius * (look == Eyes::Wide ? 0.5 : 0.58));
    Art all;
    // Drawn a little towards the nose, they look at the child and not past it.
    for (Point eye : build.eyes)
        all += one.at(eye.x * 0.94, eye.y + 1);
    return all;
}

Art face::cheeks(const Build& build)
{
    const Color blush = build.color.mixed(Color::rgb(0xFF96B8), 0.92);
    // Pink and red bodies take a lighter tint of their own color in place of the blush.
    const bool isRosy = build.color == pink || build.color == red;
    return fill(ellipse(build.cheek, 19, 12).append(ellipse({-build.cheek.x, build.cheek.y}, 19, 12)),
                isRosy ? tint(build.color, 0.35) : blush);
}

Art face::mouth(const Build& build, Mouth shape)
{
    return mouthShape(shape, build.teeth).scaled(build.mouthScale);
}

double face::throatDepth(const Build& build)
{
    // Grows with mouthScale as the mouth itself does, so that the two stay matched.
    return 44 * build.mouthScale;
}

// Includes the lashes where the member has them, and leaves the eyes in their places on the body.
Art eyeWhites(Member member)
{
    return face::eyes(buildOf(member), Eyes::Open);
}

Art pupil(Member member)
{
    return pupilOfRadius(buildOf(member).eyeRadius * 0.58);
}

Art mouthOf(Member member, Mouth mouth)
{
    const Build& build = buildOf(member);
    // Lifts the mouth by its throat depth, which puts the origin in the middle of the open mouth
    // and not on the lip.
    return face::mouth(build, mouth).at(0, -face::throatDepth(build));
}

} // namespace studio::cast
