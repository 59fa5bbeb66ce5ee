/*
 * Plays the connect-the-dots sets and the monster set as a child would, by dragging and tapping
 * from dot to dot. DotsInSight wraps the picture now on show, so a test makes a new one after each
 * change of picture, and keeps an old one only to see what became of it. The tests then look at
 * the lines drawn, the pulse of the awaited dot, the guiding hand, and the sounds recorded by the
 * mixer. Counting sounds depends on calling forgetPlayed at the right moment, after the sounds of
 * joining and before those under test.
 */
#include "tests/players/DotsPlayer.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ExampleSite.h"
#include "tests/support/Player.h"

#include "GamesAS/tracing/dots/Puzzles_ConnecttheDots.h"
#include "platform/audio/Mixer.h"
#include "platform/display/StrokeLayer.h"

#include <set>

namespace pipkinvale {
namespace {

constexpr const char* category = "ConnectTheDots_games";

// The lines are drawn on layers among the picture's own children. Their number tells whether an
// earlier round has left its layer behind.
std::vector<StrokeLayerPtr> lineLayers(const ClipPtr& picture)
{
    std::vector<StrokeLayerPtr> layers;
    for (const NodePtr& node : picture->children())
        if (node->kind() == Node::Kind::StrokeLayer)
            layers.push_back(std::static_pointer_cast<StrokeLayer>(node));
    return layers;
}

void expectFitForAFinger(const DotsInSight& dots)
{
    // Dots must be at least 12 percent of the stage's height in size and as far apart: on a stage
    // 1000 units high, 120 each.
    const double fingerWidth = 0.12 * stage().size().height;
    EXPECT_GE(dots.count(), 5);
    EXPECT_LE(dots.count(), 10);
    for (int number = 1; number <= dots.count(); ++number) {
        EXPECT_GE(dots.dot(number)->stageBounds().height, fingerWidth);
        EXPECT_TRUE(stage().screen().contains(dots.place(number)));
        // Comparing only with lower numbers checks each pair once and never a dot with itself.
        for (int earlier = 1; earlier < number; ++earlier)
            EXPECT_GE(distance(dots.place(number), dots.place(earlier)), fingerWidth) << earlier << " and " << number;
    }
}

struct SetCase {
    std::string name;
    std::size_t pictures;
    /// Of all its pictures together.
    std::size_t secondSounds;
};

struct DotSets : AppFixture, ::testing::WithParamInterface<SetCase> {
    DotSets() : AppFixture({.screen = {1024, 768}}) {}
};

TEST_P(DotSets, EveryPictureJoinsByDragsAndTapsAndSoundsAndThenTheOrderRepeats)
{
    app.open(category, "ConnecttheDots_" + GetParam().name);
    // Kept to recognise the start of the second round.
    const ClipPtr first = DotsInSight(child).picture;
    std::set<ClipPtr> seen;
    std::size_t cues = 0;
    for (std::size_t turn = 0; turn < GetParam().pictures; ++turn) {
        const DotsInSight dots(child);
        SCOPED_TRACE(dots.picture->name());
        seen.insert(dots.picture);
        expectFitForAFinger(dots);
        if (GetParam().name == "Vehicles") {
            EXPECT_EQ(Child::see("bg")->currentFrame(), dots.picture->name() == "mc_8" ? 2 : 1);
        }
        dots.drag(1, dots.count());
        // Lets the last joining sounds begin before the record is cleared, so that only the
        // finishing sounds are counted.
        child.wait(100ms);
        mixer().forgetPlayed();
        dots.watchItComeAlive();
        EXPECT_EQ(mixer().timesPlayed("Whistle18"), 1);
        // All sounds but the whistle count as cues. For Animals, ten pictures with one each and
        // three second sounds make 13 over the round.
        cues += mixer().played().size() - 1;
    }
    // A set drops duplicates, so this holds only if no picture came twice within the round.
    EXPECT_EQ(seen.size(), GetParam().pictures);
    EXPECT_EQ(cues, GetParam().pictures + GetParam().secondSounds);

    EXPECT_EQ(DotsInSight(child).picture, first);
    for (std::size_t turn = 0; turn < GetParam().pictures; ++turn) {
        const DotsInSight dots(child);
        // Tapping starts at dot 2 because dot 1 needs no joining: it is where the line begins.
        dots.tap(2, dots.count());
        child.tap("nextBtn");
    }
}

INSTANTIATE_TEST_SUITE_P(All, DotSets,
                         ::testing::Values(SetCase{"Animals", 10, 3}, SetCase{"Birds", 10, 3},
                                           SetCase{"Vehicles", 10, 0}, SetCase{"Fruits", 10, 1}, SetCase{"Toys", 10, 4},
                                           SetCase{"Desserts", 10, 3}, SetCase{"Dinos", 20, 1}),
                         [](const auto& info) { return info.param.name; });

struct Dots : AppFixture {
    Dots() { app.open(category, "ConnecttheDots_Fruits"); }
};

TEST_F(Dots, OnlyTheNextDotJoinsAndPulsesAndEachIsCounted)
{
    const DotsInSight dots(child);
    child.tapAt(dots.place(1));
    // Dot 3 is out of turn, so this tap must leave no trace.
    child.tapAt(dots.place(3));
    child.pressAt(dots.place(1));
    // The finger passes on to dot 4 while dot 2 is awaited: nothing joins, and a loose line
    // stretches from dot 1 to the finger until it lifts.
    child.slideTo(dots.place(4), 20ms);
    EXPECT_FALSE(dots.isReached(2));
    EXPECT_FALSE(Child::see("hand_exp"));
    const StrokeLayerPtr line = lineLayers(dots.picture).at(0);
    ASSERT_EQ(line->lines().size(), 1u);
    EXPECT_LT(distance(line->toStage(line->lines()[0].points.front()), dots.place(1)), 1);
    EXPECT_LT(distance(line->toStage(line->lines()[0].points.back()), dots.place(4)), 1);
    child.lift();
    EXPECT_TRUE(line->lines().empty());

    dots.tap(2, 2);
    dots.drag(2, 3);
    dots.tap(4, 4);
    child.wait(100ms);
    for (int number = 1; number <= dots.count(); ++number) {
        // Dots up to 4 are joined by now, so 5 is the awaited one and the only one enlarged.
        EXPECT_EQ(dots.dot(number)->scaleX() > 1, number == 5) << number;
        // Dot 1 was touched twice, once by the tap and once by the press; 2, 3 and 4 were joined
        // once each. For higher numbers the comparison is false and so expects 0, which also
        // covers the touches on 3 and 4 out of turn.
        EXPECT_EQ(mixer().timesPlayed("/" + std::to_string(number) + " Tolsy"), number == 1 ? 2 : number <= 4);
    }
}

TEST_F(Dots, TheHandLetsTouchesThroughToTheDotBeneathIt)
{
    child.tap("nextBtn");
    const ClipPtr hand = Child::see("hand_exp");
    const Point first = Child::see("btn1")->toStage({});
    // Three tenths of the way from the dot to the middle of the hand is a point that the hand
    // covers but that still lies on the dot; the assertion below makes sure of the hand.
    const Point underHand = lerp(first, hand->stageBounds().centre(), 0.3);
    ASSERT_TRUE(hand->hitTestShape(underHand));
    child.tapAt(underHand);
    child.wait(100ms);
    EXPECT_EQ(mixer().timesPlayed("/1 Tolsy"), 1);
}

TEST_F(Dots, ASkippedPictureComesRoundAgainAsNew)
{
    const DotsInSight dots(child);
    dots.tap(2, 3);
    // The set has ten pictures, so ten skips bring the first one back.
    for (int skip = 0; skip < 10; ++skip)
        child.tap("nextBtn");
    ASSERT_TRUE(dots.picture->isShowing());
    EXPECT_EQ(lineLayers(dots.picture).size(), 1u);
    // Dot 4 was awaited when the picture was skipped, so a pulse left over would show here.
    EXPECT_EQ(dots.dot(4)->scaleX(), 1);

    // Twelve looks over 4.2 seconds catch the hand at different points of its way, which must
    // again run from dot 1 to dot 2.
    for (int look = 0; look < 12; ++look) {
        child.wait(350ms);
        const Point hand = Child::see("hand_exp")->toStage({});
        EXPECT_LT(distanceToSegment(hand, dots.place(1), dots.place(2)), 1);
    }
    child.tapAt(dots.place(4));
    EXPECT_FALSE(dots.isReached(2));
    dots.drag(1, dots.count());
}

TEST_F(Dots, NextCutsTheFinishingAnimationShortAndMovesOnOnce)
{
    const DotsInSight dots(child);
    dots.drag(1, dots.count());
    child.waitFor("the picture to come alive", [] { return Child::see("done") != nullptr; });
    child.tap("nextBtn");
    const ClipPtr following = DotsInSight(child).picture;
    mixer().forgetPlayed();
    // Long enough for anything left of the cut animation to act: a second change would hide the
    // following picture, and a late sound would be recorded.
    child.wait(6s);
    EXPECT_TRUE(following->isShowing());
    EXPECT_THAT(mixer().played(), ::testing::IsEmpty());
}

// The set's name comes from the catalogue, and the music from the set's clip, so no name can lead to a file elsewhere.
TEST(DotSetName, CannotReachMusicOutsideTheContent)
{
    TestApp app;
    const TemporaryFolder outside;
    // A real sound is put where the name below would lead if it were used as a path, so a file
    // found there could be played.
    writeFile(outside.path() + "/Far_Purchase/Music/ConnecttheDotsBG.mp3",
              *files().read("CommonSounds/boing/Boing1.mp3"));
    std::string suffix = "Fruits_Purchase";
    // At the root of the file system a further step up changes nothing, so more steps than the
    // folder is deep do no harm.
    for (int level = 0; level < 30; ++level)
        suffix += "/..";

    app.open(category, "ConnecttheDots_Fruits");
    const DotsInSight before(app.child);
    // Clears the sounds of the set opened by the app, so that the one expected below is the music
    // of the second game.
    mixer().forgetPlayed();
    tracing::Puzzles_ConnecttheDots game(stage());
    game.setHome(before.picture->parent(), suffix + outside.path() + "/Far");
    app.child.wait(1s);
    ASSERT_EQ(mixer().played().size(), 1);
    EXPECT_EQ(mixer().played().front().path,
              "com.brightmoorlabs.download/ConnecttheDots_Fruits_Purchase/Music/ConnecttheDotsBG.mp3");
    // The app knows nothing of this game, so the test has to clear it itself.
    game.removeAllStuff();
}

TEST(DotsWithAdverts, TheBannerSparesTheDotsAndEveryThirdChangeMayBringAnInterstitial)
{
    tests::ExampleSite site;
    TestApp app{{.settingsFile = site.settingsFile()}};
    Child& child = app.child;
    app.agreeToAdverts();
    app.open(category, "ConnecttheDots_Toys");
    const ClipPtr banner = child.waitToReach("topBanner");
    for (const ClipPtr& dot : DotsInSight(child).dots)
        EXPECT_FALSE(dot->hitTestObject(*banner));

    child.wait(10min);
    for (int change = 1; change <= 3; ++change) {
        // Looked for before each of the three taps, so the first two changes must pass without an
        // interstitial; it may come only after the third.
        EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("interstitial") != nullptr; }));
        child.tap("nextBtn");
    }
    child.waitToReach("interstitial");
    EXPECT_FALSE(Child::see("topBanner"));
    child.tap("close");
    // Joining two dots shows that the game takes touches again once the advert is closed.
    DotsInSight(child).drag(1, 2);
    EXPECT_THAT(app.errors(), ::testing::IsEmpty());
}

struct MonsterDots : AppFixture {
    MonsterDots() { app.open(category, "JoinDotsGVMonster"); }
};

TEST_F(MonsterDots, AllSixJoinByDraggingAloneWithAVictoryAfterEveryThird)
{
    const ClipPtr first = DotsInSight(child).picture;
    std::set<ClipPtr> seen;
    for (int finished = 1; finished <= 6; ++finished) {
        const DotsInSight dots(child);
        seen.insert(dots.picture);
        expectFitForAFinger(dots);
        EXPECT_TRUE(mixer().isPlaying("JointheDotsDinosBG"));
        // In this set a tap on the awaited dot does not join it, unlike in the others, and the
        // hand stays to show the drag.
        child.tapAt(dots.place(2));
        EXPECT_FALSE(dots.isReached(2));
        EXPECT_TRUE(Child::see("hand_exp"));
        dots.drag(1, dots.count());
        dots.watchItComeAlive();
        // True for the third and the sixth picture.
        if (finished % 3 == 0)
            watchVictory(child);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(mixer().timesPlayed("jointhedots"), 6);
    EXPECT_EQ(DotsInSight(child).picture, first);
    // The first monster has come back for a second round with a single new layer, not one on top
    // of the old.
    EXPECT_EQ(lineLayers(first).size(), 1u);
    EXPECT_FALSE(Child::see("hand_exp"));
}

TEST_F(MonsterDots, NextSilencesAFinishingMonsterAndDoesNotCountIt)
{
    // Two monsters are completed but left by Next before they finish. If they counted, the one
    // below would be the third and bring the victory.
    for (int skipped = 0; skipped < 2; ++skipped) {
        const DotsInSight dots(child);
        dots.drag(1, dots.count());
        child.waitFor("the end voice", [] { return mixer().isPlaying("jointhedots"); });
        child.tap("nextBtn");
        // Next silences everything at once, the music included; it is playing again by the end of
        // the test.
        EXPECT_THAT(mixer().playing(), ::testing::IsEmpty());
    }
    const DotsInSight dots(child);
    dots.drag(1, dots.count());
    dots.watchItComeAlive();
    EXPECT_FALSE(child.waitUpTo(2s, [] { return Child::see("bgameover") != nullptr; }));
    EXPECT_TRUE(mixer().isPlaying("JointheDotsDinosBG"));
}

} // namespace
} // namespace pipkinvale
