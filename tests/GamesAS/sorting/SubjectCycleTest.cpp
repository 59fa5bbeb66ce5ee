/*
 * Tests the order in which subjects are dealt and the loading of the next one. The first test
 * needs only a seeded Random, while the second starts an app for each subject and drives Subjects
 * directly, with a clip of its own standing as the current subject.
 */
#include "GamesAS/sorting/SubjectCycle.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace pipkinvale::sorting {
namespace {

// A lap is the four others in some order, followed by the first subject again.
TEST(SubjectCycle, TheOthersComeInANewOrderAfterEachReturnOfTheFirst)
{
    const std::vector<std::string> others{"b", "c", "d", "e"};
    Random chance(5);
    SubjectCycle cycle(chance, "a", others);
    std::vector<std::vector<std::string>> laps(3);
    for (std::vector<std::string>& lap : laps) {
        for (std::size_t i = 0; i < others.size(); ++i)
            lap.push_back(cycle.next(chance));
        EXPECT_THAT(lap, ::testing::UnorderedElementsAreArray(others));
        EXPECT_EQ(cycle.next(chance), "a");
    }
    // Two neighbouring laps may agree by chance, so the test fails only if all three have the same
    // order.
    EXPECT_TRUE(laps[0] != laps[1] || laps[1] != laps[2]);
}

/// Both games that load their own subjects leave the screen empty when one cannot be read, rather than trying
/// another.
TEST(Subjects, TheNextComesUnderTheBackButtonAndOneThatCannotBeReadLeavesTheScreenEmpty)
{
    for (const std::string next : {"Space_ShadowMatch", "Moon_ShadowMatch"}) {
        TestApp app{{}};
        app.open("Matching_games", "ShadowMatching");
        Scope game;
        Subjects subjects(game, stage());
        const ClipPtr shellClip = Clip::make();
        stage().handle()->add(shellClip);
        subjects.begin(shellClip, "Vehicles_ShadowMatch", {next});
        int started = 0;
        subjects.next([&] { ++started; });
        app.child.wait(1s);

        EXPECT_FALSE(shellClip->isVisible()) << next;
        // Space_ShadowMatch is the subject that loads. For the other, the callback must not run,
        // the current clip stays the old hidden one, and one error is logged.
        const bool readable = next == "Space_ShadowMatch";
        EXPECT_EQ(started, readable ? 1 : 0) << next;
        EXPECT_EQ(subjects.clip() != shellClip, readable) << next;
        if (readable) {
            const ClipPtr back = app.child.see("homeButton");
            ASSERT_TRUE(back);
            // A lower index is drawn further back, so the button stays visible above the subject.
            EXPECT_LT(stage().handle()->indexOf(*subjects.clip()), stage().handle()->indexOf(*back));
        }
        EXPECT_EQ(app.errors().size(), readable ? 0u : 1u) << next;
        game.close();
    }
}

} // namespace
} // namespace pipkinvale::sorting
