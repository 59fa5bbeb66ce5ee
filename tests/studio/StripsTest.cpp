#include "studio/kit/scenery/Strips.h"

#include <gtest/gtest.h>

namespace studio::scenery {
namespace {

/// How high the land reaches at x: the topmost point of the column that it covers.
double landAt(const Path& land, double x)
{
    double y = -2000;
    while (!land.contains({x, y}) && y < 1080)
        y += 0.25;
    return y;
}

TEST(Strips, HillsOfEveryVariantMeetTheirNeighboursLevelAtOneHeight)
{
    constexpr double top = 110, swell = 40, width = 1300;
    const double edge = landAt(stripHills(palette::green, top, swell, 0, width).outline(), 0.5);
    EXPECT_LT(edge, top);
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        const Path land = stripHills(palette::green, top, swell, variant, width).outline();
        // Where one strip lies over the next, by a hundredth of its width.
        for (double x : {0.5, 0.01 * width})
            EXPECT_NEAR(landAt(land, x), edge, 0.5);
        for (double x : {width - 0.5, 0.99 * width})
            EXPECT_NEAR(landAt(land, x), edge, 0.5);
    }
}

} // namespace
} // namespace studio::scenery
