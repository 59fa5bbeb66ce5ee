/*
 * Plays the tracing games with a simulated finger and checks the item on show, the sounds played
 * and the victories. The Tracing fixture opens a game of the Tracing_games category, and a
 * TracingHand made for the item on screen then follows its strokes. WholeCourse takes each game
 * from its first item to its last, while MonsterTracing counts victories for the tests about the
 * next button. Several checks depend on the mixer's record of sounds, which the tests empty at
 * chosen moments so that a count covers only what came after.
 */
#include "shell/shared/StageEvents.h"
#include "tests/players/TracingPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr const char* wrongSound = "Wrong3";

struct Tracing : AppFixture {
    using AppFixture::AppFixture;
    Tracing() = default;

    void open(const std::string& game) { app.open("Tracing_games", game); }
    // Reads the item from the frame of the clip that holds the letter: frame 7 is item 1 and frame
    // 32 is item 26. The clip is used without a check, so a letter must be on show.
    static int itemNumber() { return Child::see("letter")->parent()->currentFrame() - 6; }
    // The tracer's own origin in stage coordinates, which makes it comparable with the points of
    // lineOf.
    static Point tracer() { return Child::see("iObject")->toStage({}); }

    // Waits for the following item after each one, so starting from item 1 a count of 2 leaves the
    // game on item 3.
    void traceItems(int count)
    {
        for (int item = 0; item < count; ++item) {
            TracingHand hand(child);
            hand.traceAll();
            hand.waitForNextItem();
        }
    }
};

// The item count is also the number of the last item, and lastVoice is the part of a sound's path
// that must be heard for that item alone.
struct Course {
    const char* game;
    int items;
    const char* lastVoice;
    Size screen;
};

struct WholeCourse : Tracing, ::testing::WithParamInterface<Course> {
    WholeCourse() : Tracing({.screen = GetParam().screen}) {}

    /// Takes the character the wrong way, off its stroke, and scribbles over the screen without coming back to it.
    void scribble(const TracingHand& hand)
    {
        const std::vector<Point> line = hand.lineOf(1);
        // On a stage 1000 high this is 160, and the finger below first goes 192 past the start,
        // straight away from the second point. The first two points must differ, or the division
        // fails.
        const double keepOff = 0.16 * stage().size().height;
        Point finger = line[0] + (line[0] - line[1]) * (1.2 * keepOff / distance(line[0], line[1]));
        child.pressAt(line[0]);
        child.slideTo(finger);
        for (int scrawl = 0; scrawl < 16; ++scrawl) {
            const Point to{chance.real(0.2, 0.8) * stage().size().width, chance.unit() * stage().size().height};
            // A target is dropped if the way to it passes too near the start of the stroke, so
            // there may be fewer than 16 moves. The finger changes only when it slides, which
            // keeps the next way measured from where it really is.
            if (distanceToSegment(line[0], finger, to) > keepOff)
                child.slideTo(finger = to);
        }
        child.lift();
    }

    Random chance{7};
};

TEST_P(WholeCourse, EveryItemYieldsToAWobblyFingerAndNoneToAScribble)
{
    open(GetParam().game);
    for (int item = 1; item <= GetParam().items; ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        TracingHand hand(child);
        ASSERT_EQ(itemNumber(), item);
        scribble(hand);
        EXPECT_LE(hand.part("anim", 1)->currentFrame(), 2);

        // The scribble may have played the wrong sound; forgetting it here makes the count below
        // speak for the careful tracing alone.
        mixer().forgetPlayed();
        hand.traceAll();
        EXPECT_EQ(mixer().timesPlayed(wrongSound), 0);
        const int strokes = int(hand.letter()->clips("path").size());
        // An item of a single stroke skips this check.
        for (int stroke = 1; stroke <= strokes && strokes > 1; ++stroke)
            EXPECT_TRUE(hand.part("maskingBG", stroke)->isShowing()) << "stroke " << stroke;
        child.wait(1100ms);
        EXPECT_EQ(mixer().timesPlayed(GetParam().lastVoice), item == GetParam().items ? 1 : 0);
        hand.waitForNextItem();
    }
    // After its last item the game comes round to the first.
    EXPECT_EQ(itemNumber(), 1);
}

// The game's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tracing, WholeCourse,
                         ::testing::Values(Course{"UppercaseLetters", 26, "/Z Tolsy", {1920, 1080}},
                                           Course{"LowercaseLetters", 26, "/Z Tolsy", {2000, 1080}},
                                           Course{"TracingNumbers", 20, "/20 Tolsy", {2436, 1125}},
                                           Course{"TracingShapes", 10, "/Hexagon", {1920, 1080}},
                                           Course{"GrubblingMonsterTracing1to10", 10, "/10_Morwin", {1024, 768}}),
                         [](const auto& test) { return test.param.game; });

TEST_F(Tracing, GoingBackOrTouchingElsewhereIsAnsweredAndLosesNothing)
{
    open("UppercaseLetters");
    TracingHand hand(child);
    hand.lead(1, 0.6);
    const Point reached = tracer();
    EXPECT_GT(mixer().timesPlayed("Sfxmouthclick"), 1);
    // Sliding back to the start counts as one mistake, but the tracer stays at the point it had
    // reached.
    child.slideTo(hand.lineOf(1).front(), 1s);
    hand.lift();
    EXPECT_EQ(mixer().timesPlayed(wrongSound), 1);
    EXPECT_EQ(tracer(), reached);

    // Two taps in a row add just one wrong sound, taking the count from 1 to 2.
    child.tapAt({300, 600});
    child.tapAt({300, 600});
    EXPECT_TRUE(Child::see("expression1"));
    EXPECT_EQ(mixer().timesPlayed(wrongSound), 2);

    const ClipPtr arrows = hand.part("arrowAnim", 1);
    child.waitFor("the arrows to end", [&] { return !arrows->isVisible(); });
    EXPECT_FALSE(Child::see("expression1"));
    // Together these two waits pin the return of the arrows to between 4.9 and 5.2 seconds after
    // they went.
    EXPECT_FALSE(child.waitUpTo(4900ms, [&] { return arrows->isVisible(); }));
    EXPECT_TRUE(child.waitUpTo(300ms, [&] { return arrows->isVisible(); }));
}

TEST_F(Tracing, TheDotOfAnIIsTappedWithoutTheCharacter)
{
    open("LowercaseLetters");
    // Eight letters done leave the ninth, i, whose second stroke is the dot.
    traceItems(8);
    TracingHand hand(child);
    const ClipPtr character = hand.letter()->child("iObject");
    hand.lead(1);
    hand.lift();
    child.waitFor("the character to fade", [&] { return character->alpha() == 0; });

    child.tapAt(hand.lineOf(2).front());
    EXPECT_EQ(character->alpha(), 1);
    child.waitFor("the success animation", [] { return Child::see("successAnim") != nullptr; });
    EXPECT_FALSE(character->isVisible());
}

struct MonsterTracing : Tracing {
    MonsterTracing()
    {
        open("GrubblingMonsterTracing1to10");
        listening.onEvent(events::VictoryAnimation, [this] { ++victories; });
    }

    Scope listening;
    int victories = 0;
};

TEST_F(MonsterTracing, NextInMidStrokeStartsTheNextNumberFromItsBeginning)
{
    TracingHand first(child);
    first.lead(1, 0.7);
    first.lift();
    child.tap("nextBtn");

    TracingHand second(child);
    child.pressAt(second.lineOf(1).front());
    child.wait(300ms);
    EXPECT_LT(distance(tracer(), second.lineOf(1).front()), 2);
    EXPECT_EQ(mixer().timesPlayed(wrongSound), 0);
}

TEST_F(MonsterTracing, ANumberLeftByNextIsNeitherNamedNorCounted)
{
    // Number 3 is traced but not waited for, so next is tapped while its ending is still to come.
    // Four seconds later the game must be on 4, not 5.
    traceItems(2);
    TracingHand(child).traceAll();
    mixer().forgetPlayed();
    child.tap("nextBtn");
    child.wait(4s);
    EXPECT_EQ(itemNumber(), 4);
    EXPECT_EQ(mixer().timesPlayed("/3_Morwin"), 0);
    EXPECT_EQ(victories, 0);

    // Numbers 1, 2 and 4 make the three that bring a victory; had 3 counted, it would have come
    // before this.
    traceItems(1);
    EXPECT_EQ(victories, 1);
    EXPECT_TRUE(mixer().isPlaying("Bg25"));

    while (itemNumber() != 1)
        child.tap("nextBtn");
    EXPECT_EQ(mixer().timesPlayed("/10_Morwin"), 1);
    EXPECT_EQ(mixer().timesPlayed("/1_Morwin"), 0);
}

TEST_F(MonsterTracing, TheRestartAfterAVictoryEndsTheNumberThatNextBegan)
{
    traceItems(2);
    TracingHand(child).traceAll();
    child.waitFor("the victory", [&] { return victories == 1; });
    // The victory clip covers the game; these touches are let through it.
    child.waitFor("the victory clip", [] { return Child::see("bgameover") != nullptr; });
    const ClipPtr victory = Child::see("bgameover");
    victory->setIgnoresPointer(true);
    child.tap("nextBtn");
    ASSERT_EQ(itemNumber(), 4);

    TracingHand overtaken(child);
    child.waitFor("the victory's last moments", [&] { return victory->currentFrame() > victory->totalFrames() - 70; });
    overtaken.lead(1);
    overtaken.lead(2);
    overtaken.lift();
    ASSERT_TRUE(overtaken.letter()->isOnStage());
    overtaken.waitForNextItem();

    TracingHand hand(child);
    mixer().forgetPlayed();
    // Both the traced number and the end of the victory could move the game on. Still being on 5
    // after this wait shows that it moved only once.
    child.wait(4s);
    EXPECT_EQ(itemNumber(), 5);
    EXPECT_EQ(mixer().timesPlayed("whackdown"), 0);
    EXPECT_LT(distance(tracer(), hand.lineOf(1).front()), 2);
}

} // namespace
} // namespace pipkinvale
