/*
 * Tests the number journey at three depths: the draw of the panel order on its own, single panels
 * on the game's own clip, and the whole app played up to the victory clip. A panel test shows one
 * panel by name, builds its kind on the desk, calls `prepare` once and `setUp` for each visit,
 * with `reset` in between as when the belt carries the panel off. Touches go through the child,
 * and results are read from the clips, the mixer's record and the count of successes.
 */
#include "GamesAS/adventure/ActivityBelt.h"
#include "GamesAS/adventure/PanelKinds.h"
#include "GamesAS/adventure/PanelOrder.h"
#include "platform/display/ClipFile.h"
#include "shell/shared/Global.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"
#include "tests/players/BeltPlayer.h"
#include "tests/support/AppFixture.h"

#include <set>

namespace pipkinvale::adventure {
namespace {

using namespace ::testing;

TEST(PanelOrder, GivesEveryPanelOnceAndNoTwoOfAGroupInARowWhileOthersRemain)
{
    // The first group is empty, which must neither give a panel nor upset the draw.
    const std::vector<std::vector<int>> groups{{}, {11, 12, 13}, {14, 15, 16, 17, 18, 19}, {20, 21}, {22}};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::Random random(seed);
        const std::vector<int> order = drawPanelOrder(groups, random);
        EXPECT_THAT(order, UnorderedElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22)) << seed;
        // `count` is 1 for the group that holds the panel and 0 for the others, which serves as
        // the condition; the result is the group's index.
        const auto groupOf = [&](int panel) {
            return std::ranges::find_if(groups, [&](const auto& group) { return std::ranges::count(group, panel); }) -
                   groups.begin();
        };
        // Finds the first two neighbours of one group. If 16 follows 15, then whatever comes after
        // must lie in 14 to 19, since a group may follow itself only when the others are used up.
        // One such place settles the rest of the order, hence the break.
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (groupOf(order[i]) != groupOf(order[i - 1]))
                continue;
            // From here on only that group is left.
            for (std::size_t later = i; later < order.size(); ++later)
                ASSERT_EQ(groupOf(order[later]), groupOf(order[i])) << seed;
            break;
        }
    }
}

/// The journey's content on the stage with one panel in sight, and the panel's desk, without the belt.
struct BeltPanels : AppFixture {
    BeltPanels()
    {
        app.goToList();
        const std::string path = "SWFandMusic/MagicalNumbers/SWF/MagicalNumbers.clip";
        content = ClipFile::decode(files().read(path).value(), path)->root();
        visit.attach(content, stage().handle());
        desk.succeed = [this](Panel&) { ++successes; };
    }

    ClipPtr show(const std::string& name)
    {
        // The panels share one content, so the others, the start panel and the character are
        // hidden to keep them out of the way of a touch.
        for (const ClipPtr& panel : content->clips("activity"))
            panel->setVisible(panel->name() == name);
        content->child("homepg")->hide();
        content->child("character")->hide();
        return content->child(name);
    }

    // Declared before the desk, whose initialiser takes it.
    Scope visit;
    ClipPtr content;
    PanelDesk desk{visit,
                   {.wrong = "CommonSounds/xtra/Wrong3.mp3",
                    .placed = "CommonSounds/Sfx/SfxWindChime16.mp3",
                    .complete = "CommonSounds/Sfx/SfxWindChime17.mp3"}};
    int successes = 0;
};

TEST_F(BeltPanels, CountingButtonsAnswerOnlyWhileThePanelIsCurrent)
{
    const ClipPtr clip = show("activity20");
    CountingPanel panel(desk, clip, [] {});
    panel.prepare();
    panel.setUp();
    for (int tap = 0; tap < 3; ++tap)
        child.tap(clip->child("wrong_btn1"));
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1) << "Quick wrong taps give one wrong sound.";
    sounds().stopAllSounds();
    child.tap(clip->child("wrong_btn2"));
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 2) << "A stop of all sounds does not mute it for good.";

    // Skipped, and gone round the belt.
    panel.reset();
    // Between `reset` and the next `setUp`, a right answer neither counts nor moves its button to
    // frame 2.
    child.tap(clip->child("right_btn"));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(clip->child("right_btn")->currentFrame(), 1);

    panel.setUp();
    // The first right tap settles the panel: the second brings no further success and the wrong
    // one no sound, so the count of wrong sounds stays at the 2 from before.
    child.tap(clip->child("right_btn"));
    child.tap(clip->child("right_btn"));
    child.tap(clip->child("wrong_btn1"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(clip->child("right_btn")->currentFrame(), 2);
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 2);
}

TEST_F(BeltPanels, APieceInHandWhenItsPanelLeavesIsNotJudged)
{
    const ClipPtr clip = show("activity1");
    PiecePuzzle panel(desk, clip, {.pieces = 4});
    panel.prepare();
    panel.setUp();
    const ClipPtr piece = clip->child("o1");
    const Point home = piece->position();
    child.press(piece);
    child.slideTo(Global::at(0.5, 0.5));
    // The finger is still down here, so `reset` has to end the drag by itself. The slide and the
    // lift over the piece's own target would otherwise count as a fit.
    panel.reset();
    child.slideTo(clip->child("o1Target")->stageBounds().centre());
    child.lift();
    EXPECT_EQ(piece->position(), home);
    EXPECT_TRUE(clip->child("o1Target")->isVisible());
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime16"), 0);
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 0);

    // The broken drag leaves nothing behind: on the next visit the same piece goes in.
    panel.setUp();
    child.drag(piece, clip->child("o1Target"));
    EXPECT_FALSE(clip->child("o1Target")->isVisible());
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime16"), 1);
}

TEST_F(BeltPanels, AFinishedNumeralChimesHalfASecondLaterAndSaysItsNumberASecondAfterThat)
{
    const ClipPtr clip = show("activity7");
    PiecePuzzle panel(desk, clip, {.pieces = 4});
    panel.prepare();
    panel.setEndVoice(numberWord(7));
    panel.setUp();
    for (int piece = 1; piece <= 4; ++piece)
        child.drag(clip->child("o" + std::to_string(piece)), clip->child("o" + std::to_string(piece) + "Target"));
    // Success is reported with the last piece, before the chime.
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(clip->child("incompletePiece")->isVisible());
    EXPECT_TRUE(clip->child("finalAnimation")->isVisible());
    // The waits add up from the last piece: no chime at 400 ms, one by 600, no word at 1400, the
    // word by 1700. That brackets the chime at 500 and the word at 1500.
    child.wait(400ms);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime17"), 0);
    child.wait(200ms);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime17"), 1);
    child.wait(800ms);
    EXPECT_EQ(mixer().timesPlayed("Seven.mp3"), 0);
    child.wait(300ms);
    EXPECT_EQ(mixer().timesPlayed("zz_Games/Seven.mp3"), 1);

    panel.reset();
    EXPECT_TRUE(clip->child("incompletePiece")->isVisible());
    EXPECT_FALSE(clip->child("finalAnimation")->isVisible());
}

TEST_F(BeltPanels, TheTwoEsOfThreeFitEitherPlaceAndThenOnlyTheOneLeft)
{
    const ClipPtr clip = show("activity29");
    std::vector<std::string> voices;
    // One voice for each piece in the order of their numbers, so `o1` and `o2` are the two Es, and
    // `o3` to `o5` are R, H and T.
    for (char letter : std::string("EERHT"))
        voices.push_back("CommonSounds/zz_Games/" + std::string{letter} + ".mp3");
    PiecePuzzle panel(desk, clip, {.pieces = 5, .voices = voices, .twinLetters = true});
    panel.prepare();
    panel.setUp();
    // The second E takes the first one's place, so only `o2Target` is left for `o1`. Tried on the
    // place of the R in between, it goes home with the wrong sound.
    child.drag(clip->child("o2"), clip->child("o1Target"));
    EXPECT_FALSE(clip->child("o1Target")->isVisible());
    const Point home = clip->child("o1")->position();
    child.drag(clip->child("o1"), clip->child("o3Target"));
    EXPECT_EQ(clip->child("o1")->position(), home);
    EXPECT_EQ(mixer().timesPlayed("Wrong3"), 1);
    child.drag(clip->child("o1"), clip->child("o2Target"));
    EXPECT_FALSE(clip->child("o2Target")->isVisible());
    EXPECT_EQ(mixer().timesPlayed("zz_Games/E.mp3"), 2);
    for (int piece = 3; piece <= 5; ++piece)
        child.drag(clip->child("o" + std::to_string(piece)), clip->child("o" + std::to_string(piece) + "Target"));
    EXPECT_EQ(successes, 1);
}

TEST_F(BeltPanels, TheInstructionSaysHowManyAndTheFirstCatchCutsIt)
{
    const ClipPtr clip = show("activity37");
    CollectingPanel panel(desk, clip, {.things = 7, .count = 3, .thingWord = "birds"});
    panel.prepare();
    EXPECT_TRUE(clip->child("btn3")->isVisible());
    EXPECT_FALSE(clip->child("btn1")->isVisible());
    panel.setUp();
    child.waitFor(
        "the whole instruction", [] { return mixer().timesPlayed("zz_Games/birds.mp3") == 1; }, 10s);
    EXPECT_THAT(mixer().played(), Contains(Field(&Mixer::Played::path, EndsWith("zz_Games/Three.mp3"))));

    // A second visit, with the record emptied so that the first hearing does not count. This time
    // a catch comes before the instruction has ended.
    panel.reset();
    mixer().forgetPlayed();
    panel.setUp();
    child.drag(clip->child("o1"), clip->child("Target"));
    EXPECT_FALSE(mixer().isPlaying("collect.mp3"));
    EXPECT_TRUE(mixer().isPlaying("zz_Games/One.mp3"));
    child.wait(2s);
    EXPECT_EQ(mixer().timesPlayed("birds.mp3"), 0);
    const Point fourth = clip->child("o4")->position();
    child.drag(clip->child("o2"), clip->child("Target"));
    child.drag(clip->child("o3"), clip->child("Target"));
    EXPECT_EQ(successes, 1);
    // Three catches bring the target to frame 4, one past their number.
    EXPECT_EQ(clip->child("Target")->currentFrame(), 4);
    EXPECT_EQ(Child::reach(clip->child("o4")), std::nullopt) << "What is left over takes no touch.";
    EXPECT_EQ(clip->child("o4")->position(), fourth);
}

struct NumberJourney : AppFixture {
    explicit NumberJourney(Size screen = {1920, 1080}) : AppFixture({.screen = screen}) {}

    void open()
    {
        app.open("Puzzle_games", "MagicalNumbers");
        visit.onEvent(events::VictoryAnimation, [this] { ++victories; });
    }

    Scope visit;
    int victories = 0;
};

TEST_F(NumberJourney, TheThirdSuccessNotTheThirdPanelBringsTheVictoryClip)
{
    open();
    EXPECT_FALSE(Child::see("btnMove"));
    solve(child, waitForPanel(child));
    for (int skips = 0; skips < 2; ++skips) {
        waitForPanel(child);
        skip(child);
    }
    solve(child, waitForPanel(child));
    // By now two successes and two skips have gone by, four panels in all. Three seconds without a
    // victory show that panels passed are not what counts; the next success is the third and
    // brings it.
    child.wait(3s);
    EXPECT_EQ(victories, 0);
    solve(child, waitForPanel(child));
    child.waitFor(
        "the victory clip", [this] { return victories == 1; }, 5s);
}

struct NarrowNumberJourney : NumberJourney {
    // 1024 by 768 is 4:3, the aspect at which the leaving line falls on the screen's edge.
    NarrowNumberJourney() : NumberJourney({1024, 768}) {}
};

TEST_F(NarrowNumberJourney, TheBeltStopsAtTheFirstActivityOnceTheStartPanelHasLeftTheScreen)
{
    open();
    const ClipPtr panel = waitForPanel(child);
    EXPECT_EQ(panel->name(), "activity1");
    const double line = ActivityBelt::leaveLine(panel->height(), 1024, 768);
    EXPECT_DOUBLE_EQ(line, 0) << "On a 4:3 screen the panel before must have left it.";
    // The panel that stops is not moved in the frame in which the one before it leaves.
    EXPECT_GE(panel->x(), line);
    // The panel may stop a little inside the line, by less than 0.03 * 768 = 23.04.
    EXPECT_LT(panel->x(), line + 0.03 * 768);
    EXPECT_EQ(Child::see("homepg"), nullptr) << "The start panel has gone for good.";
}

} // namespace
} // namespace pipkinvale::adventure
