/*
 * Checks that an inverted matrix leads back to the starting point and that the fill rules treat
 * nested contours differently.
 */
#include "platform/geometry/Path.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Geometry, AnInverseUndoesATransform)
{
    const Matrix matrix = Matrix::placing({30, -8}, 2, -0.5, 40) * Matrix::translation({5, 7});
    EXPECT_LT(distance(matrix.inverted().map(matrix.map(Point{11, 13})), {11, 13}), 1e-9);
}

TEST(Geometry, TheFillRuleDecidesWhetherAnInnerContourIsAHole)
{
    Path ring = Path::circle({}, 10).append(Path::circle({}, 5));
    EXPECT_TRUE(ring.contains({0, 0}));
    // Both circles surround the centre, which makes an even count and so a hole. At 7, 0 just the
    // outer one does.
    ring.setFillRule(Path::FillRule::EvenOdd);
    EXPECT_FALSE(ring.contains({0, 0}));
    EXPECT_TRUE(ring.contains({7, 0}));
    EXPECT_FALSE(ring.contains({9, 9}));
}

} // namespace
} // namespace platform
