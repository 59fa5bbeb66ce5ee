/*
 * Builds a monster as a sketch from the build, crest, eye count and hand points that its fields
 * hold. The parts are summed from back to front: crest, arms and feet first, then the body over
 * their inner ends, and the belly, mouth and eyes last. Crest and face sit at fixed heights
 * whichever build is chosen, so an outline has to keep its head near -440 and its bottom near -34.
 */
#include "studio/coloring/surprise/Grubbling.h"

namespace studio::coloring::surprise {

using namespace pages;

namespace {

Path bodyOf(Grubbling::Build build)
{
    using enum Grubbling::Build;
    switch (build) {
    case Round:
        return ellipse({0, -238}, 200, 204);
    case Square:
        return box({-172, -440, 344, 406}, 90);
    case Pear:
        return svg("M0 -440 C150 -440 130 -300 176 -210 C240 -80 150 -34 0 -34 C-150 -34 -240 -80 -176 -210 "
                   "C-130 -300 -150 -440 0 -440z");
    case Fluffy:
        return scalloped(168, 14, 44).transformed(Matrix::translation({0, -236}));
    case Egg:
        break;
    }
    return svg("M0 -440 C130 -440 186 -300 186 -190 C186 -70 110 -34 0 -34 C-110 -34 -186 -70 -186 -190 "
               "C-186 -300 -130 -440 0 -440z");
}

Sketch crestOf(Grubbling::Crest crest)
{
    using enum Grubbling::Crest;
    switch (crest) {
    case Horns:
        return paired(area("M40 -410 Q60 -510 160 -540 Q180 -420 120 -350z"));
    case Ears:
        return paired(area(ellipse({}, 52, 92)).at(120, -460, 1, 26));
    case Feelers:
        return paired(line("M50 -420 q6 -60 44 -80") + area(circle({116, -524}, 38)));
    case Spikes:
        return area(intersect(star({0, -330}, 230, 140, 9, 12), box({-180, -600, 360, 230})));
    case None:
        break;
    }
    return {};
}

Sketch arm(Point hand)
{
    // The shoulder takes the side of the hand: a hand at (-250, -140) gives shoulder (-130, -210)
    // and, pushed 16 out and 16 down from the midpoint, elbow (-206, -159).
    const Point shoulder{std::copysign(130, hand.x), -210};
    const Point elbow = lerp(shoulder, hand, 0.5) + Point{std::copysign(16, hand.x), 16};
    return area(unite(thicken(curve({shoulder, elbow, hand}), 60), circle(hand, 44)));
}

Sketch eyesOf(int count)
{
    const double radius = count == 1 ? 62 : count == 2 ? 46 : 36;
    Sketch eyes;
    for (int i = 0; i < count; ++i) {
        // Places are centred on zero, so two eyes get -0.5 and 0.5: centres at x -51 and 51, with
        // 10 between the rims. Outer eyes sit lower and look inwards.
        const double place = i - (count - 1) / 2.0;
        const Point centre{place * (2 * radius + 10), -346 + 16 * std::abs(place)};
        eyes += gleam(circle(centre, radius)) + eye(centre.x - 6 * place, centre.y + 4, radius * 0.5);
    }
    return eyes;
}

} // namespace

Sketch Grubbling::sketch() const
{
    const Sketch mouth = area("M-92 -268 Q0 -252 92 -268 C84 -144 -84 -144 -92 -268z") +
                         paired(gleam(polygon({{36, -262}, {72, -266}, {54, -228}}, 5)));
    return crestOf(crest) + arm(leftHand) + arm(rightHand) + paired(area(ellipse({92, -26}, 76, 46))) +
           area(bodyOf(build)) + marking(ellipse({0, -60}, 112, 88), bodyOf(build)) + mouth + eyesOf(eyes);
}

} // namespace studio::coloring::surprise
