/*
 * HouseFlight is checked first by its numbers alone, then the balloon game is played through the
 * app. The house keeps its place on the stage and the sky moves instead, so flight is read from
 * the strips of sky. Popped balloons set the pace and direction, and the strips share that pace
 * out in whole pixels.
 */
#include "GamesAS/sorting/popping/HouseFlight.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale::sorting {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;

TEST(HouseFlight, TheMoreBalloonsAreMissingTheFasterItSinksAndTheSlowerItRises)
{
    HouseFlight flight(1000); // a top speed of 40 pixels a frame
    // A missing balloon costs 15% of the top speed going up and adds as much going down: 40 - 3 *
    // 6 = 22 and 4 + 3 * 6 = 22.
    const struct {
        int missing;
        double rising;
        double falling;
    } rows[] = {{0, 40, 4}, {1, 34, 10}, {3, 22, 22}, {6, 4, 40}};
    for (const auto& [missing, rising, falling] : rows) {
        flight.rise(missing);
        EXPECT_DOUBLE_EQ(flight.step(), rising) << missing;
        flight.fall(missing);
        EXPECT_DOUBLE_EQ(flight.step(), -falling) << missing;
    }
}

TEST(HouseFlight, ASlowDownActsOnlyOnASinkingHouseAndRunsOutAPixelAFrame)
{
    HouseFlight flight(180); // 7.2 pixels a frame at the top speed
    flight.fall(6);
    flight.slowDown(6);
    std::vector<double> moves;
    for (int frame = 0; frame < 10; ++frame)
        moves.push_back(-flight.step());
    // The first step is still at full pace, then a pixel is lost per frame. After 0.2 nothing is
    // left to take off, and the full 7.2 returns at once.
    EXPECT_THAT(moves, Pointwise(DoubleNear(1e-9), {7.2, 6.2, 5.2, 4.2, 3.2, 2.2, 1.2, 0.2, 7.2, 7.2}));

    flight.rise(2);
    flight.slowDown(2);
    // Two missing balloons take off 30%, and the slow-down changes nothing while the house rises.
    EXPECT_DOUBLE_EQ(flight.step(), 7.2 * 0.7);
    flight.fall(0);
    flight.slowDown(0);
    EXPECT_DOUBLE_EQ(flight.step(), -0.72);
}

class BalloonHouse : public AppFixture {
protected:
    BalloonHouse() { app.open("Popping_games", "Pop_HotAirBalloon"); }

    static ClipPtr balloon(int number) { return Child::see("house")->child("o" + std::to_string(number)); }
    /// How far the near clouds have come.
    static double skyShift() { return Child::see("clouds2")->y(); }
    // A balloon counts if it is showing and on its first frame, so one in the midst of popping
    // does not.
    static int whole()
    {
        int count = 0;
        for (int number = 1; number <= 6; ++number)
            count += balloon(number)->isShowing() && balloon(number)->currentFrame() == 1;
        return count;
    }
};

TEST_F(BalloonHouse, SixPopsSinkItFastAndTwoComeBackTwoSecondsAfterTheLast)
{
    const Point place = Child::see("house")->position();
    for (int number = 1; number <= 6; ++number) {
        child.tap(balloon(number));
        EXPECT_FALSE(Child::see("tapHand"));
    }
    EXPECT_EQ(whole(), 0);
    // The two checks stand on either side of two seconds after the last pop: at 1.9 none is back,
    // at 2.2 two are.
    child.wait(1900ms);
    EXPECT_EQ(whole(), 0);
    child.wait(300ms);
    EXPECT_EQ(whole(), 2);
    EXPECT_TRUE(balloon(1)->isShowing());
    EXPECT_TRUE(balloon(2)->isShowing());
    const double before = skyShift();
    child.wait(100ms);
    EXPECT_GT(skyShift(), before) << "The sky passes downwards while the house rises";
    child.wait(4s);
    EXPECT_EQ(whole(), 3);
    EXPECT_EQ(Child::see("house")->position(), place);
}

TEST_F(BalloonHouse, TheSkyGoesByWholePixelsTheFurtherOffTheSlowerAndOnFewerFrames)
{
    HouseFlight flight(1080);
    flight.rise(0);
    // With no balloon missing, the house rises at 1080 / 25 a frame, and the nearest strip keeps
    // that pace.
    const double pace = flight.step(); // 43.2 pixels a frame
    struct Strip {
        std::string tile;
        double share;
        /// Of the frames, those on which it moves at most.
        double moving;
        double travelled = 0;
        int moves = 0;
    };
    // The far strip goes a quarter of the way on at most half the frames, the sky a sixteenth on
    // at most one in 24.
    std::vector<Strip> strips{{"clouds2", 1, 1}, {"far2", 0.25, 0.5}, {"sky2", 1.0 / 16, 1.0 / 24}};
    const auto place = [](const Strip& strip) { return Child::see(strip.tile)->y(); };
    constexpr int steps = 240;
    constexpr Duration step = 50ms; // three refreshes, and a frame and a fifth at 24 frames a second
    // 240 waits of 50ms are 12 seconds, or 288 frames.
    const double frames = steps * step / 1s * 24;
    for (int wait = 0; wait < steps; ++wait) {
        std::vector<double> before;
        for (const Strip& strip : strips)
            before.push_back(place(strip));
        child.wait(step);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            Strip& strip = strips[i];
            double move = place(strip) - before[i];
            if (move < 0) // the tile went round to the top of its three
                move += 3 * (Child::see(strip.tile)->height() - 3);
            EXPECT_NEAR(move, std::round(move), 1e-9) << strip.tile << " " << wait;
            strip.travelled += move;
            strip.moves += move != 0;
        }
    }
    for (const Strip& strip : strips) {
        EXPECT_LE(strip.moves, strip.moving * frames + 1) << strip.tile;
        // The distance may be out by one move, plus a pixel for rounding: for the far strip 0.25 *
        // 43.2 / 0.5 + 1 = 22.6.
        EXPECT_NEAR(strip.travelled, strip.share * frames * pace, strip.share * pace / strip.moving + 1) << strip.tile;
    }
}

TEST_F(BalloonHouse, NoStripOfTheSkyShowsAGapOrLetsACloudPopUp)
{
    const auto covered = [](const std::string& name) {
        std::vector<Rect> tiles;
        for (int tile = 1; tile <= 3; ++tile)
            tiles.push_back(Child::see(name + std::to_string(tile))->stageBounds());
        // Tiles go round, so their numbers do not tell their order from the top.
        std::ranges::sort(tiles, {}, &Rect::y);
        constexpr double rounding = 0.01;
        const bool joined = tiles[0].bottom() + rounding >= tiles[1].y && tiles[1].bottom() + rounding >= tiles[2].y;
        return joined && tiles[0].y <= 0 && tiles[2].bottom() >= 1080;
    };
    for (int frame = 0; frame < 600; ++frame) {
        // Popping four balloons part way lets the strips be checked under a changed flight too.
        if (frame == 250)
            for (int number = 1; number <= 4; ++number)
                child.tap(balloon(number));
        // Slightly more than one frame at 24 a second, so that something can have moved at each
        // look.
        child.wait(42ms);
        for (const char* strip : {"sky", "far", "clouds"})
            ASSERT_TRUE(covered(strip)) << strip << " " << frame;
    }
}

} // namespace
} // namespace pipkinvale::sorting
