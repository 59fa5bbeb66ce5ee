/*
 * Checks unionOf, which turns boxes that may overlap into boxes that do not, widened to a grid of
 * cells. The first test feeds it random boxes and compares, pixel by pixel, how often the result
 * covers a square with what the boxes themselves cover. That leaves open how the area is cut up,
 * so the second test pins the exact list of boxes for small cases.
 */
#include "platform/raster/Region.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int side = 64;

/// How many of the boxes cover each pixel of a square.
std::vector<int> coverOf(const std::vector<PixelRect>& boxes)
{
    // Boxes are cut to the square here, so what lies beyond it is not compared.
    std::vector<int> cover(side * side);
    for (const PixelRect& box : boxes)
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, side); ++y)
            for (int x = std::max(box.left, 0); x < std::min(box.right, side); ++x)
                ++cover[y * side + x];
    return cover;
}

TEST(Region, CoversTheBoxesOnceAndOnlyThemOnTheirGrid)
{
    Random random(7);
    for (const auto& [cellWidth, cellHeight] : {std::pair{1, 1}, {4, 4}, {8, 2}}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<PixelRect> boxes, grown;
            for (int count = random.range(0, 12); count > 0; --count) {
                const int left = random.range(-8, side), top = random.range(-8, side);
                boxes.push_back({left, top, left + random.range(0, 30), top + random.range(0, 30)});
                // The cells that the box touches, by hand.
                const auto down = [](int value, int step) { return int(std::floor(double(value) / step)) * step; };
                const auto up = [](int value, int step) { return int(std::ceil(double(value) / step)) * step; };
                // With cells of 4, a box from -3 to 5 grows to -4 to 8. Integer division would
                // have turned -3 into 0.
                grown.push_back({down(left, cellWidth), down(top, cellHeight), up(boxes.back().right, cellWidth),
                                 up(boxes.back().bottom, cellHeight)});
                // An empty box covers nothing, yet rounding would grow one from 5 to 5 into the
                // cell from 4 to 8.
                if (boxes.back().isEmpty())
                    grown.pop_back();
            }
            const std::vector<PixelRect> areas = unionOf(boxes, cellWidth, cellHeight);
            const std::vector<int> expected = coverOf(grown), found = coverOf(areas);
            // A count of 2 fails as well, which catches areas that overlap.
            for (int pixel = 0; pixel < side * side; ++pixel)
                ASSERT_EQ(found[pixel], expected[pixel] > 0 ? 1 : 0)
                    << "at " << pixel % side << "," << pixel / side << " in round " << round;
            EXPECT_TRUE(std::ranges::none_of(areas, &PixelRect::isEmpty));
        }
    }
}

TEST(Region, BoxesOfOneBandStayOneBox)
{
    EXPECT_EQ(unionOf({{0, 0, 10, 10}, {0, 5, 10, 20}, {4, 2, 6, 8}}), (std::vector<PixelRect>{{0, 0, 10, 20}}));
    // On cells of 4, the edges 10, 30, 3 and 9 move to 12, 32, 0 and 12.
    EXPECT_EQ(unionOf({{0, 0, 10, 10}, {20, 3, 30, 9}}, 4, 4),
              (std::vector<PixelRect>{{0, 0, 12, 12}, {20, 0, 32, 12}}));
    // Each box that is painted apart costs a walk through the draw list, and a trace of the outlines that it meets.
    EXPECT_EQ(unionOf({{0, 0, 10, 40}, {20, 5, 30, 8}, {20, 12, 40, 15}}),
              (std::vector<PixelRect>{{0, 0, 10, 40}, {20, 5, 30, 8}, {20, 12, 40, 15}}))
        << "a tall box beside short ones stays one box";
}

} // namespace
} // namespace platform
