#include "platform/raster/Pixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace platform {
namespace {

/// Rows of every kind that art has: clear, opaque, see-through and mixed, with a few pixels to spare on either side.
class RowWidths : public testing::Test {
protected:
    static constexpr int spare = 3;

    /// Runs `step` on a fresh copy of a row for each width, and checks that each leaves what one pixel at a time does.
    void expectSameAtEveryWidth(const std::function<void(Pixel* row, int count, const Pixel* other)>& step,
                                const std::function<Pixel(Pixel below, Pixel other)>& onePixel)
    {
        for (int count : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 63, 64, 65, 66, 100, 129, 1000}) {
            // Rows start anywhere in memory.
            for (int start : {spare, spare + 1}) {
                const std::vector<Pixel> below = rowOf(count + 2 * spare), other = rowOf(count + 2 * spare);
                std::vector<Pixel> expected = below;
                for (int i = start; i < start + count; ++i)
                    expected[i] = onePixel(below[i], other[i]);
                for (int width : rowWidths()) {
                    useRowWidth(width);
                    std::vector<Pixel> row = below;
                    step(row.data() + start, count, other.data() + start);
                    ASSERT_EQ(row, expected) << width << " at a time, " << count << " pixels";
                }
            }
        }
        useRowWidth(rowWidths().back());
    }

    /// Stretches of pixels of one kind, so that a row holds long runs as well as short ones.
    std::vector<Pixel> rowOf(int count)
    {
        std::vector<Pixel> row;
        while (int(row.size()) < count) {
            const int kind = int(m_random() % 4), length = int(m_random() % 80 + 1);
            for (int i = 0; i < length; ++i) {
                const unsigned alpha = kind == 0 ? 0 : kind == 1 ? opaque : unsigned(m_random() % 256);
                row.push_back(faded(0xFF000000 | Pixel(m_random() & 0xFFFFFF), alpha));
            }
        }
        row.resize(std::size_t(count));
        return row;
    }

    std::mt19937 m_random{7};
};

TEST_F(RowWidths, SetTheSamePixels)
{
    for (Pixel color : {0U, 0xFF336699U, 0x80102030U})
        expectSameAtEveryWidth([&](Pixel* row, int count, const Pixel*) { setRow(row, count, color); },
                               [&](Pixel, Pixel) { return color; });
}

TEST_F(RowWidths, BlendTheSamePixels)
{
    for (Pixel color : {0U, 0xFF336699U, 0x80102030U, 0x01010101U})
        expectSameAtEveryWidth([&](Pixel* row, int count, const Pixel*) { blendRow(row, count, color); },
                               [&](Pixel below, Pixel) { return over(color, below); });
    for (unsigned alpha : {0U, 1U, 77U, 128U, 254U, opaque})
        expectSameAtEveryWidth([&](Pixel* row, int count, const Pixel* above) { blendRow(row, count, above, alpha); },
                               [&](Pixel below, Pixel above) { return over(faded(above, alpha), below); });
}

TEST_F(RowWidths, MaskTheSamePixels)
{
    expectSameAtEveryWidth([](Pixel* row, int count, const Pixel* mask) { maskRow(row, count, mask); },
                           [](Pixel below, Pixel mask) { return faded(below, alphaOf(mask)); });
}

} // namespace
} // namespace platform
