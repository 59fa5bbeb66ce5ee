#include "tests/players/FeedingPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Player.h"

#include <set>

namespace pipkinvale {
namespace {

struct Feeding : AppFixture {
    Feeding() { app.open("Puzzles_games", "ZevovUduzud"); }

    static std::vector<ClipPtr> targets()
    {
        return Child::seeAll([](const ClipPtr& clip) { return clip->name().ends_with("Target"); });
    }
    static ClipPtr pieceOf(const ClipPtr& target)
    {
        return target->parent()->child(target->name().substr(0, target->name().rfind("Target")));
    }
    void feed(int count)
    {
        for (int feeding = 0; feeding < count; ++feeding) {
            assembleFood(child);
            feedMonster(child);
        }
    }
};

TEST_F(Feeding, EveryItemComesOnceAndWaitsClearOfItsOutline)
{
    std::set<std::string> seen;
    for (int item = 0; item < 20; ++item) {
        child.wait(1400ms);
        seen.insert(targets().front()->name());
        for (const ClipPtr& target : targets())
            EXPECT_FALSE(pieceOf(target)->hitTestObject(*target)) << target->name();
        feed(1);
        if (item % 3 == 2)
            watchVictory(child);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(Feeding, AMissGoesHomeAndAPlacedPieceIsLocked)
{
    child.wait(1400ms);
    const ClipPtr target = targets().front(), piece = pieceOf(target);
    const Point home = piece->position();
    child.drag(piece, Point{1700, 150});
    EXPECT_EQ(piece->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1);

    child.drag(piece, target);
    child.drag(piece, Point{1700, 150});
    EXPECT_EQ(piece->position(), target->position());
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1);
}

TEST_F(Feeding, NextSkipsAnItemWithoutCountingItOrCallingItsMonster)
{
    feed(2);
    assembleFood(child);
    mixer().forgetPlayed();
    child.tap("nextBtn");
    child.wait(5s);
    EXPECT_EQ(mixer().timesPlayed("WhistleShort11"), 0);
    EXPECT_FALSE(Child::see("bgameover"));

    feed(1);
    watchVictory(child);
    EXPECT_TRUE(mixer().isPlaying("ZevovUduzudBG"));
}

} // namespace
} // namespace pipkinvale
