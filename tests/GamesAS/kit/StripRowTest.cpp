#include "GamesAS/kit/StripRow.h"

#include "platform/display/Shape.h"

#include <gtest/gtest.h>

namespace pipkinvale {
namespace {

TEST(StripRow, EachStripStandsAStepOnFromTheOneBefore)
{
    const struct {
        StripRow row;
        std::vector<double> widths, xs;
    } rows[] = {
        {{.first = {0.4 * 1024, 0}}, {1000, 1000, 1000}, {409.6, 1399.6, 2389.6}},
        // Steps keep their fractions when strips are laid by their registration points...
        {{}, {924.5, 924.5, 924.5}, {0, 915.255, 1830.51}},
        // ...and are cut to whole pixels when they are laid by their left edges, each point in its strip's middle.
        {{.byLeftEdges = true}, {924.5, 924.5, 924.5}, {462.25, 1377.25, 2292.25}},
        {{.byLeftEdges = true}, {200, 1300, 400}, {100, 848, 1685}},
    };
    for (const auto& [row, widths, xs] : rows) {
        const std::vector<double> places = row.places(widths);
        ASSERT_EQ(places.size(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(places[i], xs[i], 1e-9) << "strip " << i + 1 << " of " << widths.size();
    }
}

/// `width` wide, about its origin, as the strips of scenery are drawn.
ClipPtr strip(double width)
{
    const auto clip = Clip::make("bg");
    clip->add(Shape::filled(Path::rectangle({-width / 2, -50, width, 100}), Color::rgb(0x69DB7C)));
    return clip;
}

TEST(StripRow, ScrollsWithoutEverOpeningAGapOnTheScreen)
{
    // Widths of a fraction of a pixel, as strips scaled to a screen's height are.
    constexpr double screen = 1024, width = 924.4;
    for (const StripRow& laying :
         {StripRow{.first = {0.4 * screen, 0}, .goneAt = 0.6}, StripRow{}, StripRow{.byLeftEdges = true}}) {
        ScrollRow row = laying.layOut({strip(width), strip(width), strip(width)});
        for (int frame = 0; frame < 600; ++frame) {
            scroll(row, 11);
            ASSERT_LE(row.clips.front()->x() - width / 2, 0) << "The screen's left edge is bare on frame " << frame;
            double covered = row.clips.front()->x() + width / 2;
            for (std::size_t i = 1; i < row.clips.size(); ++i) {
                const double left = row.clips[i]->x() - width / 2;
                ASSERT_LE(left, covered) << "A gap opens on frame " << frame;
                ASSERT_GE(covered - left, (1 - stripStep) * width - 1e-9) << "The strips meet edge to edge";
                covered = left + width;
            }
            ASSERT_GE(covered, screen) << "The row ends on the screen, on frame " << frame;
        }
    }
}

} // namespace
} // namespace pipkinvale
