#pragma once

#include "studio/kit/cast/Cast.h"

namespace studio::cast {

enum class Teeth { None, One, Two, Row, Fangs, Tusks };

/// What sets one member apart from the others, as it stands at rest. Of a pair, the right one is given.
struct Build {
    Color color;
    Path body;
    /// Horns, ears, wings and tails.
    Art behind;
    /// The belly, spots and stripes.
    Art markings;
    double headTop = 0;
    std::vector<Point> eyes;
    double eyeRadius = 38;
    bool hasLashes = false;
    bool hasEyeStalks = false;
    Point cheek;
    /// The height of the upper lip.
    double lip = 0;
    double mouthScale = 1;
    Teeth teeth = Teeth::Two;
    Point shoulder;
    double footSpread = 66;
};

const Build& buildOf(Member member);

} // namespace studio::cast
