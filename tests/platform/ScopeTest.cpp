/*
 * Checks that callbacks and tweens end with the scope that started them, and that tweens reach the
 * right values at the right times. The tests arm callbacks that write words into `heard`, let time
 * pass with host.run() or host.step(), and then compare the words and the clip's properties. Time
 * moves in those calls, so values read between them are exact enough to test.
 */
#include "tests/platform/StageFixture.h"

#include <set>

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Scopes = StageFixture;

TEST_F(Scopes, ClosingCancelsEverythingInChildScopesTooAndLeavesThemUsable)
{
    const int before = Task::activeCount();
    const ClipPtr clip = box({0, 0, 100, 100}), badge = Clip::make();
    // A child of the fixture's scope. Everything is armed on the child, but it is the parent that
    // gets closed.
    Scope round{scope};
    round.after(10ms, note("timer"));
    round.every(10ms, note("beat"));
    round.everyFrame(note("frame"));
    round.onTap(clip, note("tap"));
    round.onEvent("Ping", note("event"));
    round.tween(clip, 10ms).x(50).then(note("tween"));
    round.attach(badge, clip);
    const Action continuation = round.once<>(note("continuation"));

    scope.close();
    // Called by hand after closing, a continuation must do nothing.
    continuation();
    stage().dispatch("Ping");
    input.press(0, {5, 5});
    input.release(0, {5, 5});
    host.run(100ms);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(badge->parent());
    EXPECT_EQ(Task::activeCount(), before);

    round.soon(note("afresh"));
    host.step();
    EXPECT_THAT(heard, ElementsAre("afresh"));
}

// Each way arms a callback that destroys its own scope while it runs, and with it whatever the
// scope keeps for that callback.
TEST_F(Scopes, AScopeCanBeDestroyedInsideAnyOfItsCallbacks)
{
    const ClipPtr clip = Clip::make(tile(3));
    stage().add(clip);
    const std::vector<std::function<void(Scope&, Action)>> ways{
        [&](Scope& s, Action a) { s.soon(a); },
        [&](Scope& s, Action a) { s.every(5ms, a); },
        [&](Scope& s, Action a) { s.everyFrame(a); },
        [&](Scope& s, Action a) { s.atFrame(clip, 2, a); },
        [&](Scope& s, Action a) { s.onPress(clip, a); },
        [&](Scope& s, Action a) { s.drag(clip, a); },
        [&](Scope& s, Action a) { s.onEvent("Ping", a); },
        [&](Scope& s, Action a) { s.tween(clip, 5ms).fadeTo(0).then(a); },
        [&](Scope& s, Action a) { scope.soon(s.once<>(a)); },
    };
    for (const auto& arm : ways) {
        auto doomed = std::make_unique<Scope>(scope);
        // The word is read after the scope is gone. At 40 characters it is too long for the usual
        // in-place storage of a string, so a closure freed too early would show up in memory
        // checks.
        arm(*doomed, [&, word = std::string(40, 'x')] {
            doomed.reset();
            heard.push_back(word);
        });
        input.press(0, {5, 5});
        input.release(0, {5, 5});
        stage().dispatch("Ping");
        host.run(500ms);
    }
    // One word for each way: every callback ran, and none ran again after its scope was gone.
    EXPECT_EQ(heard.size(), ways.size());
}

TEST_F(Scopes, ArmingTheSameListenerAgainAddsNothing)
{
    const ClipPtr clip = box({0, 0, 100, 100});
    for (int round = 1; round <= 3; ++round) {
        // The same lambda armed again takes the place of the earlier one, so the newest `round` is
        // heard, once, and still ahead of "another".
        scope.onPress(clip, [this, round] { heard.push_back("press " + std::to_string(round)); });
        scope.everyFrame([this] { heard.push_back("frame"); });
    }
    scope.onPress(clip, note("another"));
    input.press(0, {5, 5});
    ticks(1);
    EXPECT_THAT(heard, ElementsAre("press 3", "another", "frame"));
}

TEST_F(Scopes, ARepeatingTimerDoesNotDrift)
{
    scope.every(40ms, note("beat"));
    host.run(4s);
    // 4 s hold 100 beats of 40 ms. If every beat came 10 ms late and the next were counted from
    // there, there would be 80.
    EXPECT_EQ(heard.size(), 100u);
}

using Tweens = StageFixture;

TEST_F(Tweens, EaseOutAfterTheirDelayAndFinishBeforeTheirCompletion)
{
    const ClipPtr clip = box({0, 0, 10, 10});
    double xAtCompletion = 0;
    scope.tween(clip, 1s).x(100).scaleFrom(0).delay(500ms).then([&] { xAtCompletion = clip->x(); });
    // The starting scale applies at once, even during the delay.
    EXPECT_EQ(clip->scaleX(), 0);
    host.run(1s);
    // Half of the movement's time has passed, and easing out gives 1 - 0.5 * 0.5 = 0.75 of the
    // way.
    EXPECT_NEAR(clip->x(), 75, 0.01);
    host.run(500ms);
    EXPECT_EQ(xAtCompletion, 100);
    EXPECT_EQ(clip->scaleY(), 1);
}

TEST_F(Tweens, ANewerOneTakesOnlyItsOwnProperties)
{
    const ClipPtr clip = box({0, 0, 10, 10});
    scope.tween(clip, 1s).moveTo({100, 100}).then(note("kept y"));
    scope.tween(clip, 1s).fadeTo(0).then(note("lost all"));
    host.run(100ms);
    // Takes x from the first tween and the fade from the second. The first still has y and
    // completes, while the second has nothing left and never reports its end.
    scope.tween(clip, 100ms).x(-5).fadeTo(1);
    host.run(2s);
    EXPECT_EQ(clip->position(), (Point{-5, 100}));
    EXPECT_THAT(heard, ElementsAre("kept y"));
}

TEST_F(Tweens, OneOnTheStagesBeatMovesOnlyThereAndNeedsNoTurnsOfTheDisplay)
{
    const ClipPtr clip = box({0, 0, 10, 10});
    scope.tween(clip, 1s).x(240).ease(Ease::Linear).onBeat(2).then(note("end"));
    std::set<std::uint64_t> movedOn;
    // The limit of 2 s ends the loop even if the clip never arrives.
    for (double x = 0; x < 240 && now() < 2s; host.step()) {
        EXPECT_FALSE(Loop::current().isAnimating());
        if (std::exchange(x, clip->x()) != x && x < 240)
            movedOn.insert(Loop::current().ticks() % 2);
    }
    EXPECT_THAT(movedOn, ElementsAre(0));
    EXPECT_THAT(heard, ElementsAre("end"));

    // With the ticks stopped it has no beat to keep, and follows the display.
    stage().setFrameRate(0);
    scope.tween(clip, 1s).x(0).onBeat(2);
    EXPECT_TRUE(Loop::current().isAnimating());
    host.run(500ms);
    // Half the time covers 0.75 of the way back from 240, which leaves 60.
    EXPECT_NEAR(clip->x(), 60, 0.01);
}

TEST_F(Tweens, PauseRepeatAndKill)
{
    const ClipPtr clip = box({0, 0, 10, 10});
    const Tween tween = scope.tween(clip, 1s).x(100).ease(Ease::Linear).repeat(Tween::forever).yoyo().then(note("end"));
    // One second out to 100 and a quarter of the way back: x is 75 at the pause. The 250 ms after
    // resuming bring it to 50, where the kill leaves it.
    host.run(1250ms);
    tween.pause();
    host.run(5s);
    EXPECT_FALSE(Loop::current().isAnimating());
    tween.resume();
    host.run(250ms);
    killTweens(*clip);
    host.run(1s);
    EXPECT_NEAR(clip->x(), 50, 0.01);
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace platform
