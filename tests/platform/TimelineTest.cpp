/*
 * Builds small timelines by hand, moves the loop on by whole ticks and checks which frame,
 * children and transforms each clip ends up with. A clip starts on frame 1 and each tick normally
 * moves it one frame on, back to 1 after the last. Gotos, hooks, labels, stops and beats are tried
 * against that base. The last two tests measure and resize clips without playing them.
 */
#include "tests/platform/StageFixture.h"

#include "platform/display/ClipFile.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Timeline = StageFixture;

TEST_F(Timeline, ClipsLoopOnTheirOwnWhenHiddenOrInsideAStoppedParent)
{
    const ClipPtr clip = Clip::make(timeline({5, {{.symbol = tile(3), .name = "inner", .last = 5, .hidden = true}}}));
    clip->stop();
    // The inner clip goes 1, 2, 3, 1, 2 while its parent stays on 1.
    ticks(4);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->child("inner")->currentFrame(), 2);
}

TEST_F(Timeline, ALateTurnSkipsNoFrameAndRunsHooksBeforeSteps)
{
    const ClipPtr clip = Clip::make(tile(10));
    scope.everyFrame([&] { heard.push_back(std::to_string(clip->currentFrame())); });
    scope.atFrame(clip, 3, note("replaced"));
    scope.atFrame(clip, 3, note("hook"));
    // Three ticks fall due in one advance, and each must still be played in turn. The second hook
    // on frame 3 took the place of the first, and it runs before that tick's step notes "3".
    ticks(3);
    EXPECT_THAT(heard, ElementsAre("2", "hook", "3", "4"));
}

TEST_F(Timeline, AtRateZeroOnlyTheTicksStop)
{
    const ClipPtr clip = Clip::make(tile(10));
    stage().setFrameRate(0);
    scope.everyFrame(note("tick"));
    scope.after(100ms, note("timer"));
    // The ticks helper divides by the frame rate, so time is run directly here.
    host.run(1s);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THAT(heard, ElementsAre("timer"));
    // With the timer spent and no ticks to come, the loop has nothing left to wake for.
    EXPECT_FALSE(Loop::current().nextDue());
}

TEST_F(Timeline, AGotoClampsAndBuildsAtOnceButLeavesTheCurrentFrameAlone)
{
    const SymbolPtr nest = timeline({1, {{.symbol = tile(), .name = "egg"}}});
    const ClipPtr clip = Clip::make(timeline({3, {{.symbol = nest, .name = "nest", .first = 3, .last = 3}}}));
    scope.atFrame(clip, 3, note("hook"));
    // 99 is brought down to the last frame, 3, and the nested children can be used at once, with
    // no tick between.
    clip->gotoAndStop(99);
    const ClipPtr egg = clip->child("nest.egg");
    EXPECT_EQ(clip->width(), 10);
    // Going to the frame that it is already on neither rebuilds the children nor runs the hook
    // again.
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->child("nest.egg"), egg);
    EXPECT_THAT(heard, ElementsAre("hook"));
}

TEST_F(Timeline, CodeTakesATransformOverButTintAndVisibilityDoNot)
{
    const std::vector<Key> keys{{1, {}}, {2, Matrix::translation({50, 0})}};
    const ClipPtr clip = Clip::make(timeline({2, {{tile(), "moved", 1, 2, keys}, {tile(), "tinted", 1, 2, keys}}}));
    const ClipPtr moved = clip->child("moved"), tinted = clip->child("tinted");
    moved->setY(7);
    tinted->setTint(Color::rgb(0xFF0000));
    tinted->hide();
    // Frames 2, 1, 2: the clip loops once and stops on the key that moves by 50. The child whose y
    // was set keeps x = 0, the tinted one follows.
    ticks(3);
    EXPECT_EQ(clip->child("moved"), moved);
    EXPECT_EQ(moved->position(), (Point{0, 7}));
    EXPECT_EQ(tinted->x(), 50);
    EXPECT_EQ(tinted->tint().amount, 1);
    EXPECT_FALSE(tinted->isVisible());
}

TEST_F(Timeline, AChildTakesTheKeyThatHoldsOnEachFramePlayedOrJumpedTo)
{
    // The first key also holds before its frame; the last, to the end.
    std::vector<Key> keys;
    for (int frame : {2, 3, 4, 7})
        keys.push_back({frame, Matrix::translation({frame * 10.0, 0})});
    const ClipPtr clip = Clip::make(timeline({8, {{tile(), "mover", 1, 8, keys}}}));
    const ClipPtr mover = clip->child("mover");
    std::vector<double> seen{mover->x()};
    for (int i = 0; i < 9; ++i) {
        ticks(1);
        seen.push_back(mover->x());
    }
    // Frames 1 to 8, then 1 and 2 again. Frames 5 and 6 stay at 40, as a key is held and not
    // blended towards the next.
    EXPECT_THAT(seen, ElementsAre(20, 20, 30, 40, 40, 40, 70, 70, 20, 20));
    seen.clear();
    // The comma makes the jump happen before x is read.
    for (int frame : {6, 2, 8, 3, 1, 7, 4})
        seen.push_back((clip->gotoAndStop(frame), mover->x()));
    EXPECT_THAT(seen, ElementsAre(40, 20, 70, 30, 20, 70, 40));
}

TEST_F(Timeline, AChildPutBackTakesTheKeyThatHoldsThoughTheTimelineChangesNothingThere)
{
    const std::vector<Key> keys{{1, {}}, {3, Matrix::translation({30, 0})}};
    const ClipPtr clip = Clip::make(timeline({5, {{tile(), "mover", 1, 5, keys}}}));
    const ClipPtr mover = clip->child("mover");
    mover->removeFromParent();
    // The clip reaches frame 3, whose key does not move the child while it is away.
    ticks(2);
    EXPECT_EQ(mover->x(), 0);
    clip->add(mover);
    // No key starts on frame 4, so the child has to be given the one from frame 3.
    ticks(1);
    EXPECT_EQ(mover->x(), 30);
}

TEST_F(Timeline, PlayingBringsChildrenInMaskedInTheirPlaceAndTakesThemAwayWithTheirSpans)
{
    // The mask is the index of a track counted from 0, so 3 is "hole", which comes later in the
    // list than the guest that it masks.
    const ClipPtr clip = Clip::make(timeline({4,
                                              {{tile(), "back", 1, 4},
                                               {.symbol = tile(), .name = "guest", .first = 2, .last = 3, .mask = 3},
                                               {tile(), "front", 1, 4},
                                               {tile(), "hole", 1, 4}}}));
    std::string seen;
    for (int i = 0; i < 8; ++i, ticks(1)) {
        const NodePtr guest = clip->findNode("guest");
        // "-" is no guest, "g" is a guest between back and front with the right mask, and "?" is
        // one that is wrong in either.
        seen += !guest ? "-" : clip->indexOf(*guest) == 1 && guest->mask() == clip->findNode("hole") ? "g" : "?";
    }
    EXPECT_EQ(seen, "-gg--gg-");
}

TEST_F(Timeline, ChildrenLeaveWithTheirSpanAndComeBackFreshInTheirPlace)
{
    const ClipPtr clip =
        Clip::make(timeline({3, {{tile(), "back", 1, 3}, {tile(), "guest", 1, 2}, {tile(), "front", 1, 3}}}));
    const ClipPtr guest = clip->child("guest");
    clip->add(Clip::make("added"));
    // Raised to the top, so that its return between back and front shows that the place comes from
    // the track and not from where it last was.
    guest->raise();
    clip->gotoAndStop(3);
    EXPECT_FALSE(clip->find("guest"));
    clip->gotoAndStop(1);
    EXPECT_NE(clip->child("guest"), guest);
    for (const ClipPtr& child : clip->clips())
        heard.push_back(child->name());
    EXPECT_THAT(heard, ElementsAre("back", "guest", "front", "added"));
}

TEST_F(Timeline, AReparentedChildIsNotRespawnedAndStaysReachable)
{
    const ClipPtr clip = Clip::make(timeline({2, {{tile(), "button", 1, 2}}}));
    const ClipPtr button = clip->child("button");
    // Moves the button out of the clip, and its span then starts again as the clip loops. The clip
    // must not make a second button, and its name must still lead to the first.
    stage().add(button);
    ticks(3);
    EXPECT_EQ(clip->childCount(), 0);
    EXPECT_EQ(clip->child("button"), button);
}

TEST_F(Timeline, LabelsAndStops)
{
    const ClipPtr clip = Clip::make(timeline({6, {}, {{2, "Sound"}, {4, "Sound"}}, {5}}));
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndPlay("Sound");
    EXPECT_EQ(clip->frameLabel(), "Sound");
    // More ticks than the way to frame 5 needs, so the stop there has to hold. Frame 5 has no
    // label of its own; the current label is the last one at or before it.
    ticks(5);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->frameLabel(), "");
    EXPECT_EQ(clip->currentLabel(), "Sound");
    EXPECT_THROW(clip->gotoAndStop("sound"), MissingPart);
}

TEST_F(Timeline, WhatKeepsABeatAndStartsLaterChangesPoseOnTheStagesBeat)
{
    // A beat of three frames, each pose held from its beat's first frame as the studio bakes it.
    const std::vector<Key> keys{{1, {}}, {4, Matrix::translation({50, 0})}};
    const auto beating = [&](std::vector<Label> labels = {}, int beat = 3) {
        return timeline({.frameCount = 6, .tracks = {{tile(), "mover", 1, 6, keys}}, .labels = labels, .beat = beat});
    };
    // Brings the loop's tick count to a multiple of three, where a beat starts. At 7 this is (3 -
    // 1) % 3 = 2 ticks, to 9; at 9 it is none. The tick numbers below count from here.
    ticks(int(3 - Loop::current().ticks() % 3) % 3);
    const ClipPtr screen = Clip::make(beating());
    ticks(1);
    // Started on tick 1, this would reach frame 4 on tick 4 if it played each frame. To change
    // with the screen on tick 3 it has to pass over one.
    const ClipPtr popup = Clip::make(beating());
    const ClipPtr ownBeat = Clip::make(beating({}, 1));
    const ClipPtr labelled = Clip::make(beating({{2, "here"}}));
    const ClipPtr restarted = Clip::make(beating());
    restarted->gotoAndStop(1);
    ticks(1);
    // Restarted on tick 2, it would change on tick 5 by itself, and catches up with the beat by
    // passing over two frames.
    restarted->gotoAndPlay(1);
    const ClipPtr hooked = Clip::make(beating());
    hooked->gotoAndStop(1);
    // The hook makes frame 2 one that must be played, so this clip keeps its own time: frame 1 on
    // tick 2, frame 4 on tick 5.
    scope.atFrame(hooked, 2, note("hook"));
    hooked->gotoAndPlay(1);

    // The tick on which each one's pose changes.
    std::map<ClipPtr, int> changed;
    for (int tick = 3; tick <= 6; ++tick) {
        ticks(1);
        for (const ClipPtr& clip : {screen, popup, ownBeat, labelled, restarted, hooked})
            if (clip->child("mover")->x() == 50 && !changed.contains(clip))
                changed[clip] = tick;
    }
    EXPECT_EQ(changed[screen], 3);
    EXPECT_EQ(changed[popup], 3);
    EXPECT_EQ(changed[restarted], 3);
    // Only frames on which nothing happens are passed over.
    EXPECT_EQ(changed[ownBeat], 4);
    // The label on frame 2 is enough to keep that frame from being passed over.
    EXPECT_EQ(changed[labelled], 4);
    EXPECT_EQ(changed[hooked], 5);
    EXPECT_THAT(heard, ElementsAre("hook"));
}

TEST_F(Timeline, UnloadingStopsAFileAndAMissingPartNamesIt)
{
    ClipFile file({.root = tile(9)}, "Orchard.clip");
    file.unload();
    ticks(2);
    EXPECT_EQ(file.root()->currentFrame(), 1);

    // The failed lookup must end up in the log with the file's name and the whole path, and the
    // callback queued after it must still run.
    scope.soon([&] { file.root()->child("tree.apple"); });
    scope.soon(note("went on"));
    host.step();
    EXPECT_THAT(std::exchange(host.log().errors, {}),
                ElementsAre(AllOf(HasSubstr("Orchard.clip"), HasSubstr("tree.apple"))));
    EXPECT_THAT(heard, ElementsAre("went on"));
}

using Measuring = StageFixture;

TEST_F(Measuring, HiddenChildrenCountMasksDoNotAndAWindowAddsOnlyWhatItShows)
{
    const ClipPtr clip = box({0, 0, 10, 10});
    box({90, 0, 10, 10}, clip)->hide();
    // The mask lies 500 to the left; if it counted, the width would be 600 and not 100.
    clip->childAt(0)->setMask(box({-500, 0, 5, 5}, clip));
    EXPECT_EQ(clip->width(), 100);
    clip->setWindow(Path::rectangle({0, 0, 40, 40}));
    // The window is 40 by 40, but the content is 10 high, so it cuts the width and adds no height.
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 40, 10}));
}

TEST_F(Measuring, SizeSettersSurviveZeroFlipsAndTurns)
{
    const ClipPtr clip = box({0, 0, 200, 100});
    clip->setWidth(0);
    // The scale is 0 by now, so the new one must come from the unscaled width: 50 / 200 = 0.25.
    clip->setWidth(50);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.25);
    clip->setScaleX(-1);
    // Halving the height sets both scales to 0.5 in size, and the flip must keep its minus sign.
    clip->scaleToHeight(50);
    EXPECT_DOUBLE_EQ(clip->scaleX(), -0.5);
    // At 90 degrees the clip's own height makes its width, and 200 must not come back as -160.
    for (double degrees : {20.0, 90.0, 200.0}) {
        clip->setRotation(degrees);
        clip->setWidth(300);
        EXPECT_NEAR(clip->width(), 300, 1e-6) << degrees;
        EXPECT_EQ(clip->rotation(), degrees);
    }
}

} // namespace
} // namespace platform
