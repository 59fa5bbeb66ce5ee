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

TEST(Sprite, BandsStackedOneBelowAnotherMakeTheSameSpriteAsTheWhole)
{
    // A soft disc on a box that is no whole number of quads wide: plain, mixed and clear runs on every row.
    const PixelRect box{3, 5, 3 + 45, 5 + 30};
    const auto draw = [](const Canvas& strip) {
        const PixelRect& area = strip.area();
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const int reach = std::max(0, 255 - ((x - 20) * (x - 20) + (y - 18) * (y - 18)) * 2);
                *strip.at(x, y) = x < 12 ? red : reach == 255 ? halfRed : faded(red, unsigned(reach));
            }
    };
    const Sprite whole(box, draw);
    std::vector<Sprite> bands;
    for (const auto& [top, bottom] : {std::pair{5, 6}, {6, 21}, {21, 35}})
        bands.emplace_back(PixelRect{box.left, top, box.right, bottom}, draw);
    const Sprite stacked = Sprite::stacked(std::move(bands));

    EXPECT_EQ(stacked.bytes(), whole.bytes());
    for (const PixelRect& area : {PixelRect{3, 5, 12, 35}, {3, 5, 13, 35}, {3, 20, 12, 22}})
        EXPECT_EQ(stacked.hides(area), whole.hides(area));
    for (unsigned alpha : {opaque, 100U}) {
        std::vector<Pixel> fromWhole(64 * 40, 0xFF224466), fromBands = fromWhole;
        whole.drawOn({fromWhole.data(), 64, {0, 0, 64, 40}}, alpha);
        stacked.drawOn({fromBands.data(), 64, {0, 0, 64, 40}}, alpha);
        EXPECT_EQ(fromBands, fromWhole) << "at alpha " << alpha;
    }
}

} // namespace
} // namespace platform
