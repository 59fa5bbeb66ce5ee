/*
 * Drags objects into containers, by size in one game and by tag in the other. A container takes a
 * drop on its hitTarget, and the outcome is read from the object's visibility and position, the
 * container's frames and the count of sounds. Both tests wait 500 ms after opening before they
 * note any position.
 */
#include "platform/audio/Mixer.h"
#include "tests/support/AppFixture.h"

#include <algorithm>

namespace pipkinvale {
namespace {

struct Containers : AppFixture {
    static ClipPtr see(const std::string& name) { return Child::see(name); }
};

TEST_F(Containers, BySizeAnObjectFitsOnlyItsOwnContainer)
{
    app.open("Sorting_games", "SortObjects_Size");
    child.wait(500ms);
    const ClipPtr small = see("container3_t");
    const Point home = small->position();
    child.drag(small, see("container1")->child("hitTarget"));
    // A refused object needs time to travel back, so its place is compared only after the wait.
    child.wait(700ms);
    EXPECT_EQ(small->position(), home);
    EXPECT_TRUE(small->isShowing());
    EXPECT_EQ(see("container1")->currentFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("UhohLady1"), 1);

    child.drag(small, see("container3")->child("hitTarget"));
    EXPECT_FALSE(small->isShowing());
    EXPECT_EQ(see("container3")->currentFrame(), 2);
    EXPECT_EQ(mixer().timesPlayed("right"), 1);
}

TEST_F(Containers, ByTagTheObjectsKeepTheirRowAndGoWhereTheirKindIsWorn)
{
    app.open("Sorting_games", "SortObjects_Colors");
    child.wait(500ms);
    const ClipPtr first = see("container1_t");
    const double row = first->y();
    for (const char* name : {"container1_t", "container2_t", "container3_t"})
        EXPECT_EQ(see(name)->y(), row) << name;

    // The tags differ from round to round, so the container is found by comparing its tag's frame
    // with the object's. If no tag matches, the test stops here before it uses an empty pointer.
    ClipPtr into;
    for (const char* name : {"container1", "container2", "container3", "container4"})
        if (const ClipPtr container = see(name);
            container && container->child("tag")->currentFrame() == first->currentFrame())
            into = container;
    ASSERT_TRUE(into);
    child.drag(first, into->child("hitTarget"));
    EXPECT_EQ(into->child("rightContainer")->currentFrame(), first->currentFrame());
}

} // namespace
} // namespace pipkinvale
