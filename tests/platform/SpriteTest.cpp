#include "platform/raster/Sprite.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Pixel red = 0xFFFF0000;
constexpr Pixel halfRed = 0x80800000;

/// An opaque red box of 64 by 8 pixels whose left column is a soft edge, with a see-through pixel on row `holeRow`.
Sprite boxWithSoftEdge(int holeRow, int holeX)
{
    return Sprite({0, 0, 64, 8}, [&](const Canvas& strip) {
        for (int y = strip.area().top; y < strip.area().bottom; ++y)
            for (int x = 0; x < 64; ++x)
                *strip.at(x, y) = x == 0 || (y == holeRow && x == holeX) ? halfRed : red;
    });
}

TEST(Sprite, HidesWhatItsOpaquePixelsCoverEvenBesideASoftEdge)
{
    const Sprite sprite = boxWithSoftEdge(5, 40);
    // Rows of all sorts of runs: the soft edge and the plain red are one mixed run near the left.
    EXPECT_TRUE(sprite.hides({1, 0, 64, 5}));
    EXPECT_TRUE(sprite.hides({1, 6, 64, 8}));
    EXPECT_TRUE(sprite.hides({1, 0, 40, 8}));

    EXPECT_FALSE(sprite.hides({0, 0, 64, 1})) << "the soft edge shows what is behind";
    EXPECT_FALSE(sprite.hides({1, 0, 64, 8})) << "so does the see-through pixel";
    EXPECT_FALSE(sprite.hides({1, 0, 65, 1})) << "and all beyond the sprite";
}

} // namespace
} // namespace platform
