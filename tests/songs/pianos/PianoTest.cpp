/*
 * Plays the animal pianos with fingers on keys and animals, then reads back which files sounded,
 * which frame a key shows and which animals are in the air. The rules for picking an animal and
 * planning its jump are tested without the app, with seeded chance. The other tests open a game
 * through the fixture, which empties the record of sounds so that it begins with the first key.
 * Tests that need animals to fly freely open the game twice, because the first animal ever thrown
 * waits under a hand.
 */
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "songs/pianos/JumpRules.h"
#include "tests/players/PianoPlayer.h"
#include "tests/support/AppFixture.h"

#include <set>

namespace pipkinvale::pianos {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct Piano : AppFixture {
    void open(const std::string& game)
    {
        app.open("Music_games", game);
        mixer().forgetPlayed();
    }
    /// Past the first opening, with its hand.
    void openAgain(const std::string& game)
    {
        open(game);
        app.leave();
        // Opening through the helper a second time also clears whatever the first visit played.
        open(game);
    }
    void waitForAllToLand()
    {
        child.waitFor("the animals to land", [] { return animalsInTheAir().empty(); });
    }
    /// The file names, without folder and extension.
    static std::vector<std::string> heard()
    {
        std::vector<std::string> names;
        for (const Mixer::Played& sound : mixer().played()) {
            const std::string_view file = sound.path.substr(sound.path.rfind('/') + 1);
            names.emplace_back(file.substr(0, file.rfind('.')));
        }
        return names;
    }
    // What follows the last underscore of the clip's name, or the whole name if it has none, since
    // npos + 1 is 0.
    static std::string kindOf(const ClipPtr& animal) { return animal->name().substr(animal->name().rfind('_') + 1); }
    // A key shows frame 2 while a finger is on it and frame 1 otherwise.
    static int frameOfKey(int key) { return Child::see("key" + std::to_string(key))->currentFrame(); }
};

TEST(PianoPick, AvoidsTheLastPicksUnlessNoneIsLeft)
{
    Random chance(1);
    const auto picks = [&](const std::vector<std::string>& avoided) {
        std::set<std::size_t> picked;
        // Sixty draws make it all but impossible for an allowed animal never to come up, and the
        // fixed seed repeats the same draws in each run.
        for (int draw = 0; draw < 60; ++draw)
            picked.insert(pickAnimal({"cat", "cow", "pig"}, avoided, chance));
        return picked;
    };
    // Only "cow" is struck out, leaving 0 and 2; "" and "dog" match no candidate. With all three
    // avoided, as below, the whole list is open again rather than empty.
    EXPECT_THAT(picks({"", "cow", "dog"}), ElementsAre(0, 2));
    EXPECT_THAT(picks({"pig", "cow", "cat"}), ElementsAre(0, 1, 2));
}

TEST(PianoJump, GoesAboutHalfwayButStaysOnTheScreen)
{
    Random chance(1);
    const Jump high = planJump(800, 200, 1000, chance);
    EXPECT_NEAR(high.top, 400, 20);
    // The jump takes 4 ms for each unit of height: from 800 to 400 is 1600 ms.
    EXPECT_NEAR(high.time / 1ms, (800 - high.top) * 4, 0.01);
    // Half of 110 would be 55, but the top is held at 100. Those 10 units would take 40 ms at the
    // usual pace, so the expected 100 ms shows that short jumps are given longer.
    const Jump atTheTop = planJump(110, 200, 1000, chance);
    EXPECT_EQ(atTheTop.top, 100);
    EXPECT_EQ(atTheTop.time, 100ms);
}

TEST_F(Piano, SeveralFingersPlayAtOnceWhateverWasPlayedBefore)
{
    // The first game comes round again at the end, so anything left over from the other two would
    // show in its chord.
    const std::pair<std::string, std::vector<std::string>> chords[]{
        {"AnimalPiano", {"Note C", "Note E", "Note C+"}},
        {"FunAnimalPiano", {"sheep1", "sheep3", "sheep8"}},
        {"ChristmasPiano", {"Note G", "Note C+", "Note C+"}},
        {"AnimalPiano", {"Note C", "Note E", "Note C+"}},
    };
    for (const auto& [game, chord] : chords) {
        open(game);
        for (int key : {1, 3, 8})
            Input::current().press(key, pianoKey(key));
        EXPECT_EQ(heard(), chord) << game;
        // Finger 3 lifts and finger 8 slides to key 7 without lifting. Keys 1 and 7 are then down,
        // 3 and 8 up. The chord was compared beforehand, so sounds made by the slide do not
        // matter.
        Input::current().release(3, pianoKey(3));
        Input::current().move(8, pianoKey(7));
        EXPECT_THAT((std::array{frameOfKey(1), frameOfKey(3), frameOfKey(7), frameOfKey(8)}), ElementsAre(2, 1, 2, 1));
        // No finger may stay down into the next game, which presses with the same finger numbers.
        Input::current().cancelAll();
        app.open("Puzzles_games", "ZevovUduzud");
    }
}

TEST_F(Piano, TheFirstAnimalEverWaitsUnderTheHandUntilItIsTouched)
{
    open("AnimalPiano");
    const ClipPtr animal = throwAnimal(child, 2);
    // Far longer than a jump lasts, so an animal still up has been kept there.
    child.wait(5s);
    // The second key sounds its note but throws nothing while the first animal waits.
    child.tapAt(pianoKey(5));
    EXPECT_TRUE(Child::see("hand_exp"));
    EXPECT_THAT(animalsInTheAir(), ElementsAre(animal));
    EXPECT_THAT(heard(), ElementsAre("Note D", "Note G"));

    child.tap(animal);
    throwAnimal(child, 5);
    EXPECT_FALSE(Child::see("hand_exp"));

    // That the hand has done its work must outlast a restart and hold for another piano: there the
    // first animal comes down untouched.
    app.restart();
    open("ChristmasPiano");
    throwAnimal(child, 1);
    waitForAllToLand();
}

TEST_F(Piano, AKeyThrowsItsAnimalHigherUnlessItIsHeld)
{
    openAgain("AnimalPiano");
    const ClipPtr animal = throwAnimal(child, 4);
    const double firstHeight = animal->y();
    // While its animal is in the air, a key throws that same one again. Heights count downwards,
    // so a smaller y is higher; a jump goes about halfway up, hence 0.6 with some room.
    EXPECT_EQ(throwAnimal(child, 4), animal);
    EXPECT_LT(animal->y(), firstHeight * 0.6);

    const Point heldAt = animal->position();
    Input::current().press(7, heldAt);
    throwAnimal(child, 4);
    child.wait(3s);
    EXPECT_EQ(animal->position(), heldAt);
    // An animal is a seventh of the 1920 wide stage, about 274, and half as wide again, about 411,
    // while held.
    EXPECT_NEAR(animal->width(), 1.5 * 1920 / 7, 1);

    // The finger slides away without lifting. That alone must let the animal go, so that it lands
    // and shrinks back.
    Input::current().move(7, {5, 500});
    child.wait(1600ms);
    EXPECT_THAT(animalsInTheAir(), IsEmpty());
    EXPECT_NEAR(animal->width(), 1920.0 / 7, 1);
    // The key's next animal must differ from its last, which is the avoiding rule of the picker
    // seen in play.
    EXPECT_NE(kindOf(throwAnimal(child, 4)), kindOf(animal));
}

TEST_F(Piano, ACallDoesNotOverlapItselfAndOutlivesAStopOfAllSounds)
{
    openAgain("AnimalPiano");
    const ClipPtr animal = throwAnimal(child, 1);
    const auto touch = [&] {
        child.pressAt(animal->position());
        child.lift();
    };
    // The second touch falls within the call begun by the first and must add nothing. After
    // everything is stopped the call counts as over, so the third touch sounds again.
    touch();
    touch();
    EXPECT_EQ(mixer().timesPlayed("/animals/"), 1);
    mixer().stopAll();
    touch();
    EXPECT_EQ(mixer().timesPlayed("/animals/"), 2);
}

TEST_F(Piano, EveryAnimalHasItsOwnCall)
{
    openAgain("AnimalPiano");
    std::set<std::string> met;
    // Kinds come by chance, so up to 200 throws are allowed for meeting all ten; keys 1 to 8 take
    // turns.
    for (int turn = 0; turn < 200 && met.size() < 10; ++turn) {
        const ClipPtr animal = throwAnimal(child, 1 + turn % 8);
        child.tapAt(animal->position());
        // The first character of the kind is not part of the call's file name and is left out.
        EXPECT_THAT(heard().back(), ::testing::HasSubstr(kindOf(animal).substr(1)));
        met.insert(kindOf(animal));
        // A key pressed too early would throw the same animal again instead of a new one.
        waitForAllToLand();
    }
    EXPECT_THAT(met, SizeIs(10));
}

TEST_F(Piano, AnyKeyPlaysTheCarolOnRoundAndRound)
{
    open("ChristmasPiano");
    // The keys run from 9 down to 1 and round again, yet the notes follow the carol. Press 31, the
    // last, is on key 5.
    for (int press = 0; press < 32; ++press)
        child.tapAt(pianoKey(9 - press % 9));
    const std::vector<std::string> notes = heard();
    // Asserted, because the iterators five from the end need at least that many notes.
    ASSERT_THAT(notes, SizeIs(32));
    EXPECT_THAT(std::vector(notes.end() - 5, notes.end()),
                ElementsAre("Note D+", "Note B", "Note C+", "Note G", "Note C+"));

    // The last key's characters have no call.
    mixer().forgetPlayed();
    child.tap(animalsInTheAir().at(0));
    waitForAllToLand();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Piano, TheChosenAnimalSingsOnceTheMusicHasFaded)
{
    open("FunAnimalPiano");
    EXPECT_TRUE(mixer().isPlaying("FunAnimalPianoBG"));
    // The opening music has to fade out by itself, with no key touched.
    child.wait(1700ms);
    EXPECT_THAT(mixer().playing(), IsEmpty());

    child.tap("anim4");
    const ClipPtr singer = Child::see("key6")->child("singer");
    child.tapAt(singer->toStage({}));
    // Choosing the animal sounds its first note, and the singer on key 6 its sixth.
    EXPECT_THAT(heard(), ElementsAre("Frog1", "Frog6"));
    EXPECT_EQ(Child::see("anim1")->currentFrame(), 1);
    EXPECT_EQ(Child::see("anim4")->currentFrame(), 2);
    // The singer's frame follows the chosen animal, here the fourth; its act runs while it sings
    // and is back on frame 1 within a second.
    EXPECT_EQ(singer->currentFrame(), 4);
    EXPECT_GT(singer->child("act")->currentFrame(), 1);
    child.wait(1s);
    EXPECT_EQ(singer->child("act")->currentFrame(), 1);
}

} // namespace
} // namespace pipkinvale::pianos
