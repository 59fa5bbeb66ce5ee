/*
 * Plays the carnival's mini-games by touch, from opening the game to the cheering or closing scene
 * that follows. openGame brings the story to the game's frame, and the helpers then aim by what is
 * on the stage: jarFor picks a jar by its look, and fishAt steers the rod by its hook. Misses come
 * before successes in most tests, and the sound counts add up over both, so the order of the
 * gestures matters.
 */
#include "GamesAS/stories/carnival/Carnival_Games.h"
#include "GamesAS/stories/carnival/DragDropCoins.h"
#include "GamesAS/stories/carnival/DragToCollect.h"
#include "GamesAS/stories/carnival/MakeYourCandy.h"
#include "GamesAS/stories/carnival/WhackMole.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/CarnivalPlayer.h"
#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/AppFixture.h"

#include <set>

namespace pipkinvale::stories {
namespace {

// Drops here are meant to miss both the jars and the ducks.
constexpr Point sky{960, 60};
/// Two colours this near look the same to a child.
constexpr int sameColour = 60;

struct Carnival : AppFixture {
    /// Opens the story on the frame of that game, and gives that frame.
    template <class Game>
    int openGame()
    {
        // The first frame that uses the game is taken; at() throws if there is none.
        const int frame = framesOf<Game>(Carnival_Games()).at(0);
        app.open("GV_storygames", "Carnival_Games");
        skipStoryTo(child, frame);
        return frame;
    }

    /// The jar that looks like the coin, or the other one.
    ClipPtr jarFor(const ClipPtr& coin, bool own = true) const
    {
        const ClipPtr stall = Child::see("story")->child("bg");
        const ClipPtr like = jarLike(coin, *stall);
        // The stall's jars are called "gold" and "silver", so the wrong jar for a gold coin is
        // "silver", and the other way round.
        return own ? like : stall->child(like->name() == "gold" ? "silver" : "gold");
    }

    /// Lets go of the rod with its hook over the point.
    void fishAt(Point target)
    {
        const ClipPtr rod = Child::see("fishingRod");
        const Point grip = child.press(rod);
        // The finger holds the rod away from the hook, so it moves by the distance the hook still
        // lacks. With the grip at (500, 300), the hook at (500, 700) and the target at (800, 600),
        // the finger goes to (800, 200). The hook is measured after the press, so a shift caused
        // by the press is allowed for.
        child.slideTo(grip + (target - rod->child("hook")->stageBounds().centre()), 300ms);
        child.lift();
    }
};

TEST_F(Carnival, SortingCoinsEachGoesOnlyIntoTheJarThatLooksLikeItAndTheFifthWinsTheTicket)
{
    const int frame = openGame<DragDropCoins>();
    const ClipPtr coins = Child::see("allcoins");
    child.waitFor("the coins", [&] { return coins->child("coin5")->isShowing(); });
    // The last coin has only just appeared; the pause lets the coins settle before a home position
    // is noted.
    child.wait(600ms);
    const ClipPtr first = coins->child("coin1");
    const Point home = first->position();
    child.drag(first, jarFor(first, false));
    EXPECT_EQ(first->position(), home) << "the other jar sends it back";
    child.drag(first, sky);
    // One for the wrong jar and one for the sky.
    EXPECT_EQ(mixer().timesPlayed("UhohLady1"), 2);
    EXPECT_TRUE(first->isShowing());

    std::map<std::string, int> counts;
    for (const ClipPtr& coin : coins->clips("coin")) {
        const ClipPtr jar = jarFor(coin);
        child.drag(coin, jar);
        EXPECT_FALSE(coin->isShowing());
        // Each jar has its own count, which the map starts at 0. The first gold coin must show
        // "gold1", a silver one after it "silver1", and the next gold one "gold2".
        const std::string name = jar->name() + std::to_string(++counts[jar->name()]);
        EXPECT_TRUE(jar->child(name)->isShowing()) << name;
    }
    EXPECT_EQ(Child::see("monster1")->frameLabel(), "Happy");
    EXPECT_TRUE(Child::see("mainTicket"));
    EXPECT_EQ(mixer().timesPlayed("Excellent"), 1);
    child.waitFor(
        "the cheering scene", [frame] { return storyFrame() == frame + 1; }, 10s);
    child.wait(100ms);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
}

TEST_F(Carnival, SortingCoinsNextWhileTheMonsterComesBringsNoCoins)
{
    const int frame = openGame<DragDropCoins>();
    // Tapped before the coins have come. The wait that follows gives a late arrival time to sound,
    // which it must not do once the game is left.
    child.tap("nextBtn");
    child.wait(3s);
    EXPECT_EQ(storyFrame(), frame + 1);
    EXPECT_EQ(mixer().timesPlayed("coinsdrag"), 0);
}

TEST_F(Carnival, FishingDucksTheRodCatchesTheLowestHookedDuckAndEveryDuckEndsTheGame)
{
    const int frame = openGame<DragToCollect>();
    const ClipPtr pond = Child::see("mainMovieClip"), rod = pond->child("fishingRod");
    const Point home = rod->position();
    fishAt(sky);
    EXPECT_EQ(rod->position(), home);
    EXPECT_EQ(rod->currentFrame(), 1);
    EXPECT_FALSE(pond->child("handDrag")->isShowing()) << "the hint is gone for good";

    // The hook between ducks 2 and 6 catches 2.
    const Rect two = pond->child("duck2")->stageBounds(), six = pond->child("duck6")->stageBounds();
    // Without an overlap there would be no point where both ducks can bite, and the test would
    // prove nothing.
    ASSERT_TRUE(two.intersects(six));
    const Rect both = two.intersected(six);
    fishAt(both.centre());
    EXPECT_FALSE(pond->child("duck2")->isShowing());
    EXPECT_TRUE(pond->child("duck6")->isShowing());
    EXPECT_EQ(rod->currentFrame(), 3);
    child.tap(rod);
    EXPECT_EQ(rod->currentFrame(), 3) << "no press during a lift";
    child.waitFor("the lift", [&] { return rod->currentFrame() == 1; });
    EXPECT_EQ(rod->position(), home);
    // The board fills in the order of the catches: duck 2 came first, so it takes shape 1.
    EXPECT_EQ(pond->child("scoreBoard.duckShape1")->currentFrame(), 2);

    // Aimed at the middle of duck 2 and not at the overlap, where duck 6 could still bite.
    fishAt(pond->child("duck2")->stageBounds().centre());
    EXPECT_EQ(rod->currentFrame(), 1) << "a caught duck is passed over";
    for (const char* name : {"duck6", "duck1", "duck3", "duck4", "duck5"}) {
        // The rod takes no press during a lift, so each throw waits until it is back on frame 1.
        child.waitFor("the rod", [&] { return rod->currentFrame() == 1; });
        fishAt(pond->child(name)->stageBounds().centre());
        EXPECT_FALSE(pond->child(name)->isShowing()) << name;
    }
    child.waitFor(
        "the cheering scene", [frame] { return storyFrame() == frame + 1; }, 5s);
    // One chime for each of the six ducks; the two throws that caught nothing add none.
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime2"), 6);
}

TEST_F(Carnival, FishingDucksWhatComesUpAndWhatTheBoardShowsLookLikeTheHookedDuck)
{
    openGame<DragToCollect>();
    const ClipPtr pond = Child::see("mainMovieClip"), rod = pond->child("fishingRod");
    const Point home = rod->stageBounds().centre();
    const std::vector<ClipPtr> shapes = pond->child("scoreBoard")->clips("duckShape");
    for (std::size_t caught = 0; const ClipPtr& duck : pond->clips("duck")) {
        // The colour is read first, because a hooked duck disappears from the pond.
        const Color hooked = commonestColour(duck);
        fishAt(duck->stageBounds().centre());
        // Partway through the lift, while the catch hangs on the line.
        child.wait(800ms);
        EXPECT_LE(colourDifference(commonestColour(rod), hooked), sameColour) << duck->name() << " on the line";
        child.waitFor("the lift", [&] { return staysAt(rod, home); });
        // EXPECT_LE evaluates its arguments once, so the index moves on by one shape for each
        // duck.
        EXPECT_LE(colourDifference(commonestColour(shapes.at(caught++)), hooked), sameColour)
            << duck->name() << " on the board";
    }
}

TEST_F(Carnival, WhackingMolesOnlyTheMoleThatIsUpCanBeHitAndTheMeterCountsTheHits)
{
    const int frame = openGame<WhackMole>();
    const ClipPtr field = Child::see("mainMovieClip"), meter = field->child("star");
    // Finds the mole that is up: still on frame 1, with its idle clip playing. The result is null
    // if there is none. It is asked anew in each round, because a hit brings up another mole.
    const auto up = [&] {
        ClipPtr found;
        for (const ClipPtr& mole : field->clips("whack"))
            if (mole->currentFrame() == 1 && mole->child("idle")->isPlaying())
                found = mole;
        return found;
    };
    const int moles = int(field->clips("whack").size());
    std::set<std::string> hit;
    for (int hits = 1; hits <= moles; ++hits) {
        const ClipPtr mole = up();
        ASSERT_TRUE(mole);
        // Taps one mole that is down and not yet hit. In the last round none is left, and the loop
        // passes without a tap.
        for (const ClipPtr& other : field->clips("whack"))
            if (other != mole && other->currentFrame() == 1) {
                child.tap(other);
                EXPECT_EQ(other->currentFrame(), 1) << "a mole that is down";
                break;
            }
        EXPECT_EQ(mixer().timesPlayed("boing hit"), hits - 1);
        child.tap(mole);
        EXPECT_EQ(mole->currentFrame(), 2);
        // The meter starts on frame 1, so the first hit puts it on 2.
        EXPECT_EQ(meter->currentFrame(), hits + 1);
        child.tap(mole);
        EXPECT_EQ(mixer().timesPlayed("boing hit"), hits) << "a mole is hit once";
        hit.insert(mole->name());
    }
    // The names form a set, so this size means that each mole came up and was hit once.
    EXPECT_EQ(int(hit.size()), moles);
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    child.waitFor(
        "the cheering scene", [frame] { return storyFrame() == frame + 1; }, 10s);
    for (const ClipPtr& mole : field->clips("whack"))
        EXPECT_EQ(mole->currentFrame(), 3);
}

TEST_F(Carnival, MakingCandyTheSwitchSpinsOnlyWhatHasBeenPouredAndAnotherFlavourStartsAgain)
{
    const int frame = openGame<MakeYourCandy>();
    const ClipPtr machine = Child::see("machine"), button = Child::see("button1");
    // On a stage 1920 wide, the button's right edge stands at 1680, give or take 1.
    EXPECT_NEAR(Child::see("nextBtn")->stageBounds().right(), Global::width() * 7 / 8, 1);
    child.tap(button);
    EXPECT_EQ(button->currentFrame(), 1) << "not armed yet";

    child.tap("obj1");
    // Short enough that the second flavour comes before the switch is armed for the first.
    child.wait(500ms);
    child.tap("obj3");
    EXPECT_EQ(machine->frameLabel(), "obj3");
    EXPECT_EQ(Child::see("obj1")->currentFrame(), 2) << "it keeps its look";
    child.waitFor("the switch to arm", [] { return Child::see("tapArrow1") != nullptr; });
    EXPECT_EQ(machine->frameLabel(), "comAnim");
    // Each flavour sounds when chosen, the one that was replaced included.
    EXPECT_EQ(mixer().timesPlayed("Sfx/flavour"), 2);

    child.tap(button);
    EXPECT_FALSE(Child::see("tapArrow1"));
    EXPECT_EQ(mixer().timesPlayed("cotton candy machine"), 1);
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    EXPECT_EQ(Child::see("obj3")->currentFrame(), 1);
    child.waitFor(
        "the closing scene", [frame] { return storyFrame() == frame + 1; }, 10s);
    // Gives the closing scene time to speak, and to show that it does so only once.
    child.wait(3s);
    EXPECT_EQ(mixer().timesPlayed("Super Duper"), 1);
}

} // namespace
} // namespace pipkinvale::stories
