/*
 * Covers the popping games from their parts up to whole rounds. The plain tests check the dealing
 * of lanes, the drawing of variants and the choice of voice files without opening the app. The
 * Popping fixture opens a game by its button, bursts the first object once the hand shows, and
 * judges the rest by the visibility of the bub and blast clips and by the paths of the sounds
 * played.
 */
#include "GamesAS/sorting/popping/Lanes.h"
#include "GamesAS/sorting/popping/PopTheABC.h"
#include "tests/support/AppFixture.h"

#include <set>

namespace pipkinvale::sorting {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// The order within a later group is free, so only its contents are compared. A lane may therefore
// end one group and begin the next.
TEST(Lanes, TheFirstThreeRunCentreLeftRightAndEveryLaterThreeUseEachLaneOnce)
{
    Random random(7);
    LaneDeck deck;
    std::vector<double> first;
    for (int i = 0; i < 3; ++i)
        first.push_back(deck.deal(random));
    EXPECT_THAT(first, ElementsAre(0.5, 0.2, 0.8));
    for (int group = 0; group < 20; ++group) {
        std::vector<double> lanes;
        for (int i = 0; i < 3; ++i)
            lanes.push_back(deck.deal(random));
        EXPECT_THAT(lanes, UnorderedElementsAreArray(laneFractions));
    }
}

// Drawing starts with 1 as the previous variant, so the first draw cannot be 1. Two hundred draws
// from four must also reach every variant, and a single variant has to repeat since there is no
// other.
TEST(Lanes, AVariantNeverComesTwiceInARowUnlessItIsTheOnlyOne)
{
    Random random(3);
    std::set<int> seen;
    int previous = 1;
    for (int draw = 0; draw < 200; ++draw) {
        const int next = drawAnother(random, previous, 4);
        EXPECT_NE(next, previous);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(drawAnother(random, 1, 1), 1);
}

// Letters run from frame 1 for A to frame 26 for Z, and frame 27 has no voice. A number's voice is
// its frame less one, so frame 10 says 9, and frame 11 says 0 again. A suffix without voices gives
// an empty string.
TEST(CharacterVoice, LettersAndNumbersByFrame)
{
    const std::string folder = "CommonSounds/zz_Games/";
    const struct {
        const char* suffix;
        int face;
        std::string voice;
    } cases[] = {
        {"Alphabets", 1, folder + "A Tolsy.mp3"},
        {"Alphabets", 26, folder + "Z Tolsy.mp3"},
        {"Alphabets", 27, ""},
        {"Numbers", 1, folder + "0 Tolsy.mp3"},
        {"Numbers", 2, folder + "1 Tolsy.mp3"},
        {"Numbers", 10, folder + "9 Tolsy.mp3"},
        {"Numbers", 11, folder + "0 Tolsy.mp3"},
        {"Shapes", 1, ""},
    };
    for (const auto& [suffix, face, voice] : cases)
        EXPECT_EQ(characterVoice(suffix, face), voice) << suffix << " " << face;
}

class Popping : public AppFixture {
protected:
    void open(const std::string& button)
    {
        app.open("Popping_games", button);
        // Opening may play sounds too, and heard must answer only for what comes afterwards.
        mixer().forgetPlayed();
    }

    // Matches the end of the path, so a caller can ask for one exact file or, with a shared ending
    // such as Tolsy.mp3, for any voice of that kind.
    bool heard(const std::string& ending) const
    {
        return std::ranges::any_of(mixer().played(),
                                   [&](const Mixer::Played& sound) { return sound.path.ends_with(ending); });
    }

    // Both clips count: an object whose blast shows is no longer whole, even if its bub is still
    // visible.
    static bool isWhole(const ClipPtr& object)
    {
        return object->child("bub")->isVisible() && !object->child("blast")->isVisible();
    }

    /// The first object has burst, and two more are on their way.
    /// Once it waits under the hand.
    void tapTheFirst(const std::string& name)
    {
        child.waitFor("the hand", [] { return Child::see("tapHand") != nullptr; });
        child.tap(name);
    }

    // Bursts the first object and returns once at least two whole ones have their centres between
    // 200 and 880 on the stage's y axis, clear of the edges where a tap might miss. The list is
    // rebuilt on every poll, so it holds only objects that were whole at the last look.
    std::vector<ClipPtr> startStream(const std::string& first)
    {
        tapTheFirst(first);
        std::vector<ClipPtr> whole;
        child.waitFor("two objects to tap", [&] {
            whole = Child::seeAll([](const ClipPtr& clip) {
                const double y = clip->stageBounds().centre().y;
                return clip->name().starts_with("bub") && clip->find("blast") && isWhole(clip) && y > 200 && y < 880;
            });
            return whole.size() >= 2;
        });
        return whole;
    }
};

TEST_F(Popping, TheFirstBalloonTakesNoTapUntilItWaitsInTheMiddle)
{
    open("PopTheObjects_Ballons");
    const ClipPtr first = Child::see("tutorialMc");
    // This tap comes before the hand shows, so the balloon has to stay whole; the same tap after
    // the hand bursts it.
    child.tap(first);
    EXPECT_TRUE(isWhole(first));
    child.waitFor("the hand", [] { return Child::see("tapHand") != nullptr; });
    EXPECT_NEAR(first->y(), 540, 1);
    child.tap(first);
    EXPECT_FALSE(isWhole(first));
    EXPECT_TRUE(heard("BalloonBurst6.mp3"));
    child.wait(400ms);
    EXPECT_TRUE(std::ranges::any_of(mixer().played(), [](const Mixer::Played& sound) {
        return sound.path.find("Popping Games/Music/MonsterBallonSound") != std::string::npos;
    }));
}

TEST_F(Popping, RisingObjectsBurstOneAtATimeWhileFallingOnesBurstAtOnce)
{
    for (const auto& [button, first, secondBursts] : {std::tuple{"PopTheObjects_Asteroids", "tutorialMc", false},
                                                      std::tuple{"PopTheObjectsSplash_Candies", "tutorialMc", true}}) {
        open(button);
        const std::vector<ClipPtr> objects = startStream(first);
        // The two taps follow each other without a wait, so the second lands while the first burst
        // is still running. Only the falling candies let it count.
        child.tap(objects[0]);
        child.tap(objects[1]);
        EXPECT_FALSE(isWhole(objects[0])) << button;
        EXPECT_EQ(!isWhole(objects[1]), secondBursts) << button;
        app.leave();
    }
}

TEST_F(Popping, AFallingObjectSaysItsColourWhenItsSplashEnds)
{
    open("PopTheObjectsSplash_Jellies");
    tapTheFirst("tutorialMc");
    EXPECT_TRUE(heard("Pop_jellies.mp3"));
    // The colour must come after the burst sound, so its absence is checked before the splash has
    // ended.
    EXPECT_FALSE(heard("red_Zabrin.mp3"));
    child.waitFor("the splash to end", [] { return Child::see("blast") == nullptr; });
    child.wait(100ms);
    EXPECT_TRUE(heard("red_Zabrin.mp3"));
}

TEST_F(Popping, LeavingDuringABurstLeavesNothingToPlayOn)
{
    for (const char* button : {"PopTheObjects_Shapes", "PopTheABC_Numbers"}) {
        open(button);
        // The button is a plain character pointer here; making one side a std::string compares the
        // text and not the addresses.
        tapTheFirst(button == std::string("PopTheABC_Numbers") ? "bub2_27" : "tutorialMc");
        child.wait(100ms);
        app.leave();
        mixer().forgetPlayed();
        child.wait(2s);
        EXPECT_FALSE(heard("Quorin.mp3")) << button;
        EXPECT_FALSE(heard("Tolsy.mp3")) << button;
    }
}

TEST_F(Popping, ALetterBubbleThatGetsAwayComesBackWithItsLetterInAnotherLane)
{
    open("PopTheABC_Alphabets");
    // The bubble clip is used again for the next letter, so this one pointer is followed through
    // A, the rise of B and its return.
    const ClipPtr bubble = child.waitToReach("bub2_27");
    child.waitFor("the hand", [] { return Child::see("tapHand") != nullptr; });
    const Point middle = bubble->stageBounds().centre();
    child.tapAt(middle);
    child.wait(300ms);
    // The second tap falls on the place of the burst bubble 300 ms later and must not make the
    // letter speak again, hence the count of exactly one.
    child.tapAt(middle);
    child.wait(400ms);
    EXPECT_EQ(std::ranges::count_if(mixer().played(),
                                    [](const Mixer::Played& sound) { return sound.path.ends_with("Tolsy.mp3"); }),
              1);
    EXPECT_TRUE(heard("A Tolsy.mp3"));

    child.waitFor("B to rise", [&] { return bubble->isShowing() && bubble->child("bub")->isVisible(); });
    EXPECT_EQ(bubble->child("bub")->currentFrame(), 2);
    const double lane = bubble->x();
    EXPECT_NE(lane, 960);
    // A changed x is the sign that B has come round in another lane. Its frame must still be 2,
    // since a letter that was not popped is not passed over.
    child.waitFor(
        "B to come round again", [&] { return bubble->x() != lane; }, 9s);
    EXPECT_EQ(bubble->child("bub")->currentFrame(), 2);
}

} // namespace
} // namespace pipkinvale::sorting
