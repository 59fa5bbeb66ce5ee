/*
 * Checks art that is derived from finished pictures: puzzle pieces, line-art regions with their
 * ink, contours of dots and recoloured twins. Most tests judge shapes by asking whether single
 * points lie inside them, either at chosen spots or over the grid that probesOn lays. Counting how
 * many pieces or regions hold a point shows gaps as 0 and overlaps as 2 or more, so one count
 * covers both.
 */
#include "studio/kit/art/Dots.h"
#include "studio/kit/art/LineArt.h"
#include "studio/kit/art/Looks.h"
#include "studio/kit/art/Puzzle.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace studio {
namespace {

/// Points spread over what the art covers, clear of its edge.
std::vector<Point> probesOn(const Art& art, double step)
{
    // The outline is drawn in by 2 units, because a point right on the edge could fall either way
    // by rounding. The grid also starts a fraction inside the box instead of on its border.
    const Path inner = grow(art.outline(), -2);
    const Rect box = inner.bounds();
    std::vector<Point> probes;
    for (double y = box.y + 0.37; y < box.bottom(); y += step)
        for (double x = box.x + 0.61; x < box.right(); x += step)
            if (inner.contains({x, y}))
                probes.push_back({x, y});
    return probes;
}

TEST(Puzzle, PiecesTileThePictureInFairShares)
{
    const std::tuple<const char*, int, Cut> cases[] = {{"red-apple", 2, Cut::Jigsaw},
                                                       {"banana", 3, Cut::Wavy},
                                                       {"doughnut", 4, Cut::Straight},
                                                       {"cow", 5, Cut::Jigsaw},
                                                       {"carrot", 6, Cut::Wavy}};
    for (const auto& [name, count, cut] : cases) {
        SCOPED_TRACE(name);
        const Art art = picture(name, 400);
        const std::vector<PuzzlePiece> pieces = puzzlePieces(art, count, cut);
        const std::vector<Point> probes = probesOn(art, 9);
        ASSERT_EQ(int(pieces.size()), count);
        for (const PuzzlePiece& piece : pieces) {
            const auto held = std::ranges::count_if(probes, [&](Point probe) { return piece.outline.contains(probe); });
            // The share of the probes that a piece holds, measured against an equal share. With 4
            // pieces and 200 probes a fair piece holds 50; one that holds 60 scores 1.2 and
            // passes, one that holds 70 scores 1.4 and fails.
            EXPECT_NEAR(double(held) * count / double(probes.size()), 1, 0.3);
            // The art in a piece has to be cut to the piece's outline. Whole, uncut art would be
            // wider than the piece.
            EXPECT_NEAR(piece.art.bounds().width, piece.outline.bounds().width, 4);
        }
        const auto heldOnce = std::ranges::count_if(probes, [&](Point probe) {
            return std::ranges::count_if(pieces, [&](const auto& piece) { return piece.outline.contains(probe); }) == 1;
        });
        // Up to one probe in 200 may miss, which leaves room for points that lie on a cut.
        EXPECT_GE(double(heldOnce), 0.995 * double(probes.size()));
    }
}

TEST(LineArt, ShadingJoinsItsRegionAndAnEyeStaysInked)
{
    const Path body = circle({}, 200);
    // From the bottom up: a faint shadow, the body in a darker red, plain red over all but a
    // crescent at the body's right, a yellow disc and a small eye. Only the red and the yellow may
    // become regions.
    const Art art = fill(ellipse({0, 210}, 200, 40), palette::ink.withAlpha(0.15)) + fill(body, shade(palette::red)) +
                    fill(intersect(body, circle({-20, 0}, 200)), palette::red) +
                    fill(circle({0, 80}, 60), palette::yellow) + fill(circle({0, -80}, 18), Color{});
    const LineArt page = lineArt(art);
    ASSERT_EQ(page.regions.size(), 2u);
    EXPECT_EQ(page.regions[0].color, palette::red);
    // This point is 190 from the body's centre but 210 from that of the plain red, so it lies on
    // the crescent of shading. Holding it proves that the shading was joined to the red region.
    EXPECT_TRUE(page.regions[0].path.contains({190, 0}));
    // The red runs on beneath the eye, while the yellow disc is cut out of it.
    EXPECT_TRUE(page.regions[0].path.contains({0, -80}));
    EXPECT_FALSE(page.regions[0].path.contains({0, 80}));
    // The eye has a radius of 18 and so a width of 36. The shadow is 400 wide and would show here
    // if it were kept as a detail.
    EXPECT_NEAR(page.details.bounds().width, 36, 0.1);
}

TEST(LineArt, AThinStrokePartsARegionAtTheCommonLineWeight)
{
    const LineArt page = lineArt(fill(box({0, 0, 400, 200}), palette::blue) +
                                 stroke(polyline({{150, 0}, {150, 200}}), palette::red, 10));
    ASSERT_EQ(page.regions.size(), 2u);
    const Path ink = page.ink().outline();
    // The stroke reaches from 145 to 155, but its ink ends between 152.5 and 153.5. The line is
    // therefore drawn at a weight of its own and not at the stroke's width of 10.
    EXPECT_TRUE(ink.contains({152.5, 100}));
    EXPECT_FALSE(ink.contains({153.5, 100}));
}

TEST(LineArt, TheRegionsOfASceneNeverOverlapAndLeaveNoGaps)
{
    const Art scene = fill(box({-500, -350, 1000, 700}), palette::blue) + picture("deciduous-tree", 500).at(-200, 0) +
                      picture("cow", 500).at(100, 80);
    const LineArt page = lineArt(scene);
    const Path ink = page.ink().outline();
    const auto regionsAt = [&](Point point) {
        return std::ranges::count_if(page.regions, [&](const auto& region) { return region.path.contains(point); });
    };
    EXPECT_GE(page.regions.size(), 10u);
    // The inside point of a region must be usable as it is: within the region's path and not under
    // a line.
    for (const FillRegion& region : page.regions)
        EXPECT_TRUE(region.path.contains(region.inside) && !ink.contains(region.inside));
    for (Point probe : probesOn(scene, 23))
        ASSERT_TRUE(regionsAt(probe) == 1 || ink.contains(probe)) << probe.x << ", " << probe.y;
}

TEST(Dots, TheyTakeTheCornersClockwiseFromTheTop)
{
    const Path shape = star({}, 300, 130);
    const DottedContour result = dotsAlong(fill(shape, palette::yellow), 10, 60);
    ASSERT_EQ(result.dots.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // Comparing index by index checks the first corner and the direction as well as the
        // places.
        EXPECT_LT(distance(result.dots[i], shape.points()[i]), 12) << i;
        // Each stretch ends exactly on the next dot. The remainder closes the contour: stretch 9
        // ends on dot 0.
        EXPECT_EQ(result.stretches[i].points().back(), result.dots[(i + 1) % 10]);
    }
}

TEST(Dots, SpacingWinsOverTheCount)
{
    // Fifty dots are asked for, but they must stay 80 apart. Each pair is compared, not just
    // neighbours along the contour, since two far parts of an outline can come close to each
    // other.
    const std::vector<Point> dots = dotsAlong(picture("cow", 400), 50, 80).dots;
    EXPECT_GE(dots.size(), 8u);
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(distance(dots[i], dots[j]), 80);
}

TEST(Looks, ATwinChangesTheMainColourOnly)
{
    const Art apple = picture("red-apple");
    const Art twin = recolouredTwin(apple, palette::purple);
    EXPECT_EQ(mainColor(twin), palette::purple);
    EXPECT_EQ(twin.figures().front(), apple.figures().front()) << "the leaf";
}

} // namespace
} // namespace studio
