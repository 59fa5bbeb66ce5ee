/*
 * Builds larger figures out of moved or turned copies; a count of zero gives an empty result.
 */
#include "studio/kit/art/Arrange.h"

namespace studio {

Path discs(std::initializer_list<Disc> list)
{
    Path all;
    for (const Disc& disc : list)
        all.append(circle(disc.centre, disc.radius));
    return all;
}

Path beadsAlong(const Path& line, double spacing, double radius)
{
    Path all;
    // Rounding down keeps beads at least spacing apart: a line of 100 with spacing 30 gets 3, at
    // 1/6, 1/2 and 5/6 of its length. A line shorter than spacing gets none.
    const int count = int(lengthOf(line) / spacing);
    for (int i = 0; i < count; ++i)
        all.append(circle(pointAlong(line, (i + 0.5) / count), radius));
    return all;
}

Art withMirrorImage(const Art& half)
{
    return half.flipped() + half;
}

Art rosette(const Art& petal, int count)
{
    Art all;
    for (int i = 0; i < count; ++i)
        all += petal.rotated(360.0 * i / count);
    return all;
}

Art repeated(const Art& first, int count, Point step)
{
    Art all;
    for (int i = 0; i < count; ++i)
        all += first.at(step * i);
    return all;
}

} // namespace studio
