/*
 * Checks where things may lie on the adventure's tray: the area that stays in sight, the boxes
 * covered by the character and the skip button, and the homes that spread and inRows find for
 * things. A home is the place of a thing's origin, so the tests add the thing's own box to it
 * before comparing. Both searches return nothing if the things do not fit.
 */
#include "studio/adventure/Tray.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace studio::adventure {
namespace {

/// A belt whose character and skip button are boxes of one unit about their origin's top left.
constexpr BeltLook look{.panelHeight = 1,
                        .characterHeight = 0.5,
                        .characterInset = 0,
                        .characterBounds = {0, 0, 1, 1},
                        .characterWaiting = {0, 0, 1, 1},
                        .skipBounds = {0, 0, 1, 1}};

TEST(Tray, KeepsWhatIsInSightOnA4To3ScreenAndCoversTheCharacterAndTheSkipButtonOnEveryScreen)
{
    const Tray tray = trayOn({0, 0, 1440, 1080}, look);
    // On a 4:3 screen the panel stops at the left edge, so that its right end, past 4:3, is out of sight.
    EXPECT_NEAR(tray.area.right(), 1440, 1);
    // Together with the line above, this lets the edge fall up to one unit short of the screen's,
    // but not past it.
    EXPECT_LE(tray.area.right(), 1440);
    EXPECT_GT(tray.area.x, 0) << "The stop comes up to a step past the leave line.";
    // A character half the screen high stands on the lower half; on a 4:3 screen it reaches 540 units in.
    const auto covers = [&](Point point) {
        return std::ranges::any_of(tray.covered, [&](const Rect& box) { return box.contains(point); });
    };
    EXPECT_TRUE(covers({500, 1000}));
    EXPECT_FALSE(covers({600, 1000}));
    EXPECT_FALSE(covers({300, 500})) << "Above the character's head";
    EXPECT_TRUE(covers({1400, 1060})) << "The skip button, in the corner on a 4:3 screen";
}

TEST(Tray, SpreadsThingsApartAndClearOfWhatIsCoveredOrTakenOrSaysTheyDoNotFit)
{
    const Tray tray{.area = {0, 0, 1000, 600}, .covered = {{0, 300, 400, 300}}};
    // A column over the full height, which splits the area in two.
    const Rect taken{500, 0, 100, 600};
    // The origins differ on purpose of the check: the middle, a corner or the middle of the top
    // edge. With its home at {700, 100}, the first thing covers 600 to 800 across.
    const std::vector<Rect> things{{-100, -100, 200, 200}, {0, 0, 250, 150}, {-50, 0, 100, 280}, {0, 0, 300, 100}};
    constexpr double gap = 20;
    const auto homes = spread(tray, {taken}, things, gap);
    ASSERT_TRUE(homes);
    std::vector<Rect> placed;
    for (std::size_t i = 0; i < things.size(); ++i) {
        const Rect box{(*homes)[i].x + things[i].x, (*homes)[i].y + things[i].y, things[i].width, things[i].height};
        EXPECT_TRUE(tray.area.contains(box.topLeft()) && tray.area.contains({box.right(), box.bottom()})) << i;
        // Both boxes grow by nearly half the gap, so things exactly 20 apart still have 0.02
        // between them. The 0.01 keeps rounding from failing an exact fit.
        for (const Rect& other : placed)
            EXPECT_FALSE(box.grown(gap / 2 - 0.01).intersects(other.grown(gap / 2 - 0.01))) << i;
        // Only the thing grows here, so it grows by nearly the whole gap.
        EXPECT_FALSE(box.grown(gap - 0.01).intersects(taken)) << i;
        EXPECT_FALSE(box.grown(gap - 0.01).intersects(tray.covered.front())) << i;
        placed.push_back(box);
    }

    // Twelve such boxes need 480,000 square units. The area has 600,000, of which 120,000 are
    // covered and 60,000 taken, so they could not fit even without gaps.
    const std::vector<Rect> tooMany(12, Rect{0, 0, 200, 200});
    EXPECT_FALSE(spread(tray, {taken}, tooMany, gap));
    // The gap is kept between things, not towards the edge of the area.
    EXPECT_TRUE(spread({.area = tray.area}, {}, {{0, 0, 1000, 600}}, gap)) << "A thing may fill the whole area.";
}

TEST(Tray, LaysRowsOfAboutOneLengthAboutTheMiddleAndClearOfWhatIsCovered)
{
    const Tray tray{.area = {0, 0, 800, 600}, .covered = {{0, 500, 200, 100}}};
    // Five tiles of 150 with four gaps of 20 need 830 units, more than the 800 there are, so a
    // second row is needed.
    const std::vector<Rect> tiles(5, Rect{-75, -80, 150, 160});
    const auto homes = inRows(tray, tiles, 20);
    ASSERT_TRUE(homes);
    std::vector<double> rows;
    // Collects each height once. Tiles of one row must have exactly the same y, or they would
    // count as several rows.
    for (const Point home : *homes)
        if (std::ranges::find(rows, home.y) == rows.end())
            rows.push_back(home.y);
    ASSERT_EQ(rows.size(), 2u) << "Five of 170 do not fit in 800.";
    EXPECT_EQ(std::ranges::count(*homes, rows.front(), &Point::y), 3);
    // The first and third homes are the ends of the row, so their mean is its middle.
    EXPECT_NEAR(((*homes)[0].x + (*homes)[2].x) / 2, 400, 10) << "The first row stands about the middle.";
    for (const Point home : *homes)
        EXPECT_FALSE(Rect::around(home, 150, 160).intersects(tray.covered.front()));

    // At most four tiles fit side by side, so twenty need five rows. These are 800 high without
    // gaps, and the area has 600.
    EXPECT_FALSE(inRows(tray, std::vector<Rect>(20, tiles.front()), 20));
}

} // namespace
} // namespace studio::adventure
