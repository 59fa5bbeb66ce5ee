/*
 * Plays the games in which an option is dragged onto the target with the same picture. Option and
 * target belong together when their clips stand on the same frame, which is how targetFor picks a
 * right or a wrong target. The tests compare positions and sound counts around each drag, so they
 * first wait until the clips have come to rest.
 */
#include "platform/audio/Mixer.h"
#include "tests/players/SortingPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct Pairs : AppFixture {
    // With same true this gives the first target on the option's frame, otherwise the first on
    // another frame, and null if there is none. For an option on frame 2 and targets on 3, 2 and
    // 1, true gives o2Target and false gives o1Target.
    static ClipPtr targetFor(const ClipPtr& option, bool same)
    {
        for (const char* name : {"o1Target", "o2Target", "o3Target"})
            if (const ClipPtr target = Child::see(name);
                target && (target->currentFrame() == option->currentFrame()) == same)
                return target;
        return nullptr;
    }
};

TEST_F(Pairs, AnAnimalPressedWhileItSlidesInGoesHomeToItsRestingPlace)
{
    app.open("SortbyCategory_games", "SortByCategory_Animals");
    child.wait(1200ms);
    const ClipPtr animal = Child::see("o2");
    const Point rest = animal->position();
    matchPairsRound(child);

    child.waitFor("the animals", [] { return Child::see("o2") != nullptr; });
    child.wait(300ms);
    // Makes sure the animal is still on its way; at rest, the drag would prove nothing about a
    // press during the slide.
    ASSERT_NE(animal->position(), rest);
    child.drag(animal, Point{20, 20});
    child.wait(700ms);
    EXPECT_EQ(animal->position(), rest);
    matchPairsRound(child);
    child.waitFor("the animals", [] { return Child::see("o2") != nullptr; });
    child.wait(1200ms);
    EXPECT_EQ(animal->position(), rest);
}

TEST_F(Pairs, AMatchedTargetParkedInTheMiddleTakesNoMoreDrops)
{
    app.open("Matching_games", "ProfessionMatching_Jobs");
    child.wait(1200ms);
    const ClipPtr first = Child::see("o1");
    const ClipPtr target = targetFor(first, true);
    child.drag(first, target);
    child.waitFor(
        "the target to vanish", [&] { return !target->isShowing(); }, 5s);
    child.waitFor("the star to end", [] { return !Child::see("star"); });

    const ClipPtr second = Child::see("o2");
    const Point home = second->position();
    // The first match made sounds of its own, so the count for the next two drops starts from
    // nothing.
    mixer().forgetPlayed();
    child.drag(second, target->stageBounds().centre());
    EXPECT_EQ(second->position(), home);
    EXPECT_EQ(mixer().timesPlayed("UhohLady1"), 0);

    const ClipPtr wrong = targetFor(second, false);
    const double rest = wrong->x();
    child.drag(second, wrong);
    EXPECT_EQ(mixer().timesPlayed("UhohLady1"), 1);
    child.wait(250ms);
    EXPECT_NE(wrong->x(), rest);
    child.wait(500ms);
    EXPECT_EQ(wrong->x(), rest);
}

} // namespace
} // namespace pipkinvale
