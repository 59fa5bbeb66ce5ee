#pragma once

#include "studio/kit/art/Art.h"

namespace studio {

struct Disc {
    Point centre;
    double radius;
};

/// Circles in one outline, which fills as one figure: a cloud, a tree's crown, spots.
Path discs(std::initializer_list<Disc> list);

/// Circles spread evenly along a line, at least `spacing` apart, in one outline.
Path beadsAlong(const Path& line, double spacing, double radius);

/// The art and its reflection in the line x = 0.
Art withMirrorImage(const Art& half);
/// Copies turned evenly about the origin: petals, rays, spokes.
Art rosette(const Art& petal, int count);
/// Copies in a line, each `step` on from the one before.
Art repeated(const Art& first, int count, Point step);

} // namespace studio
