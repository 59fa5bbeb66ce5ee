/*
 * Plays the scrolling rides as a child would, holding the "frwrd" button and tapping what comes
 * by, then checks clip positions and the mixer's record of sounds. Motion is read from the x of
 * "bg1", which isMoving compares across a short wait. NarrowRides opens a ride on a 1024 by 768
 * screen, where the things must still fit between the bus and the edge.
 */
#include "platform/audio/Mixer.h"
#include "tests/players/RidePlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Rides : AppFixture {
    void open(int number) { app.open("AdventureColoring_games", "AdvColoring_" + std::to_string(number)); }
    // Each call lets 100 ms of the ride go by, so whatever is checked after it sees a later
    // moment.
    bool isMoving()
    {
        const double before = Child::see("bg1")->x();
        child.wait(100ms);
        return Child::see("bg1")->x() != before;
    }
};

TEST_F(Rides, AThingOnTheGroundStopsTheRideThoughTheButtonIsHeld)
{
    open(1);
    child.press(Child::see("frwrd"));
    child.wait(1s);
    EXPECT_TRUE(mixer().isPlaying("BusEngine"));
    child.wait(8s);
    EXPECT_FALSE(isMoving());
    EXPECT_FALSE(mixer().isPlaying("BusEngine"));
    const auto inSight =
        Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("grobj") && clip->x() > 0; });
    ASSERT_EQ(inSight.size(), 1u);
    // 1920 - 405 - 27 gives 1488, so a resting x from 1460.5 to 1515.5 passes.
    EXPECT_NEAR(inSight.front()->x(), 1920 - 0.375 * 1080 - 27, 27.5);

    child.lift();
    EXPECT_FALSE(isMoving());
    EXPECT_EQ(mixer().timesPlayed("BusStop"), 1);
    EXPECT_NE(driveToNextThing(child), inSight.front());
}

TEST_F(Rides, ThingsComeRoundInOneOrderWithTheirColours)
{
    open(8);
    const ClipPtr first = driveToNextThing(child), part = first->child("part1");
    child.tap(part);
    child.tap(part);
    EXPECT_EQ(mixer().timesPlayed("OnColoring"), 2);
    // Stops one to four must differ from the first thing and the fifth must be it again, so a
    // round is five things long.
    for (int stop = 1; stop <= 5; ++stop)
        EXPECT_EQ(driveToNextThing(child) == first, stop == 5);
    EXPECT_EQ(part->tint(), (Tint{Color::rgb(0xFF6600), 1}));
}

struct NarrowRides : AppFixture {
    NarrowRides() : AppFixture({.screen = {1024, 768}}) {}
};

TEST_F(NarrowRides, EveryThingComesToRestBetweenTheBusAndTheEdge)
{
    app.open("AdventureColoring_games", "AdvColoring_1");
    for (int stop = 1; stop <= 5; ++stop) {
        const Rect thing = driveToNextThing(child)->stageBounds();
        EXPECT_GT(thing.x, Child::see("bus")->stageBounds().right());
        EXPECT_LT(thing.right(), 1024);
    }
}

TEST_F(Rides, TheAeroplaneNeverStopsByItselfAndItsTilesLeaveNoGap)
{
    open(4);
    child.press(Child::see("frwrd"));
    for (int look = 0; look < 300; ++look) {
        ASSERT_TRUE(isMoving());
        const Rect first = Child::see("hill1")->bounds(), second = Child::see("hill2")->bounds();
        // The tiles lie one width apart in either order, so they meet without a gap while together
        // they span 0 to 1920.
        ASSERT_NEAR(std::abs(first.x - second.x), first.width, 0.01);
        ASSERT_LE(std::min(first.x, second.x), 0);
        ASSERT_GE(std::max(first.right(), second.right()), 1920);
    }
    child.lift();
    child.wait(800ms);
    EXPECT_FALSE(isMoving());
}

} // namespace
} // namespace pipkinvale
