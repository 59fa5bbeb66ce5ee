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
    EXPECT_THAT(moves, Pointwise(DoubleNear(1e-9), {7.2, 6.2, 5.2, 4.2, 3.2, 2.2, 1.2, 0.2, 7.2, 7.2}));

    flight.rise(2);
    flight.slowDown(2);
    EXPECT_DOUBLE_EQ(flight.step(), 7.2 * 0.7);
    flight.fall(0);
    flight.slowDown(0);
    EXPECT_DOUBLE_EQ(flight.step(), -0.72);
}

class BalloonHouse : public AppFixture {
protected:
    BalloonHouse() { app.open("Popping_games", "Pop_HotAirBalloon"); }

    static ClipPtr balloon(int number) { return Child::see("house")->child("o" + std::to_string(number)); }
    static double skyShift() { return Child::see("sky2")->y(); }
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

TEST_F(BalloonHouse, TheSkyGoesByWholePixelsAndKeepsThePaceOfTheFlight)
{
    HouseFlight flight(1080);
    flight.rise(0);
    const double pace = flight.step(); // 43.2 pixels a frame
    double travelled = 0;
    long frames = 0;
    for (int step = 0; step < 48; ++step) {
        const double before = skyShift();
        child.wait(42ms);
        const double move = skyShift() - before;
        if (move < 0 || move > 4 * pace) // the tile went round to the top
            continue;
        EXPECT_EQ(move, std::round(move)) << step;
        travelled += move;
        frames += std::lround(move / pace);
    }
    EXPECT_GT(frames, 24);
    EXPECT_NEAR(travelled, double(frames) * pace, 1);
}

TEST_F(BalloonHouse, TheSkyNeverShowsAGap)
{
    const auto covered = [] {
        std::vector<Rect> tiles;
        for (const char* name : {"sky1", "sky2", "sky3"})
            tiles.push_back(Child::see(name)->stageBounds());
        std::ranges::sort(tiles, {}, &Rect::y);
        constexpr double rounding = 0.01;
        const bool joined = tiles[0].bottom() + rounding >= tiles[1].y && tiles[1].bottom() + rounding >= tiles[2].y;
        return joined && tiles[0].y <= 0 && tiles[2].bottom() >= 1080;
    };
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            for (int number = 1; number <= 4; ++number)
                child.tap(balloon(number));
        child.wait(42ms);
        ASSERT_TRUE(covered()) << frame;
    }
}

} // namespace
} // namespace pipkinvale::sorting
