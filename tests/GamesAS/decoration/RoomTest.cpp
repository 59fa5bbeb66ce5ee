#include "tests/players/DecorationPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Room : AppFixture {
    void SetUp() override
    {
        app.open("Decoration_games", "InteriorDecoration");
        child.waitUntilStill(child.waitToReach("o1"));
    }
    static Point at(double across, double down)
    {
        return {across * stage().size().width, down * stage().size().height};
    }
    static Point wall() { return at(0.3, 0.3); }
    static Point floor() { return at(0.3, 0.88); }
    static std::size_t placed(const std::string& item)
    {
        std::size_t count = 0;
        for (const ClipPtr& copy :
             Child::seeAll([&](const ClipPtr& clip) { return clip->name().starts_with(item + "_"); }))
            if (copy->stageBounds().intersects({0, 0, stage().size().width, stage().size().height}))
                ++count;
        return count;
    }
    void drop(const std::string& item, Point spot)
    {
        child.drag(child.waitToReach(item), spot);
        child.wait(700ms);
    }
};

TEST_F(Room, EachCategoryStaysOnlyOnItsOwnZone)
{
    openPalette(child, "o1");
    drop("o1_1", floor());
    EXPECT_EQ(placed("o1_1"), 0u);
    drop("o1_1", wall());
    EXPECT_EQ(placed("o1_1"), 1u);

    openPalette(child, "o3");
    drop("o3_2", wall());
    EXPECT_EQ(placed("o3_2"), 0u);
    drop("o3_2", floor());
    EXPECT_EQ(placed("o3_2"), 1u);

    openPalette(child, "o5");
    drop("o5_1", wall());
    drop("o5_2", floor());
    EXPECT_EQ(placed("o5_1") + placed("o5_2"), 2u);
}

TEST_F(Room, AMovedCopyFallsBackWhereItsZoneIsOutOrTooHigh)
{
    openPalette(child, "o1");
    const ClipPtr picture = placeSticker(child, "o1_2", wall());
    openPalette(child, "o5");
    const ClipPtr plant = placeSticker(child, "o5_3", floor());

    // With the plants open, both zones are in the room: the picture moves along the wall.
    child.drag(picture, at(0.4, 0.35));
    child.wait(700ms);
    EXPECT_EQ(placed("o1_2"), 1u);
    // Near the top of the screen a plant falls back, even over the wall.
    child.drag(plant, Point{0.3 * stage().size().width, 150});
    child.wait(700ms);
    EXPECT_EQ(placed("o5_3"), 0u);

    // With the sofas open, the wall is out of the room, and the picture falls back wherever it goes.
    openPalette(child, "o3");
    child.drag(picture, at(0.35, 0.3));
    child.wait(700ms);
    EXPECT_EQ(placed("o1_2"), 0u);
}

} // namespace
} // namespace pipkinvale
