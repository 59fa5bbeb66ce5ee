/*
 * Plays "Carnival_Games" by touch: sorting coins into jars, fishing for ducks, whacking moles and
 * making candy. The player at the end pairs a clip name with the function for each stall. Coins
 * and moles are judged by colour and by how much of a space is filled, in jarLike and moleIsUp,
 * while the rod is steered by measured positions.
 */
#include "tests/players/CarnivalPlayer.h"

#include "tests/players/Looks.h"
#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void sortCoins(Child& child, const ClipPtr& story)
{
    const ClipPtr stall = story->child("bg");
    const std::vector<ClipPtr> coins = stall->child("allcoins")->clips("coin");
    child.waitFor("the coins", [&] { return std::ranges::all_of(coins, &Clip::isShowing); });
    child.wait(800ms);
    child.admire("coins");
    for (std::size_t i = 0; i < coins.size(); ++i) {
        child.drag(coins[i], jarLike(coins[i], *stall));
        // Checked after the drop: with six coins the jars are admired once the fourth is in.
        if (i == coins.size() / 2)
            child.admire("jars");
    }
    child.wait(600ms);
    child.admire("ticket");
}

void fishDucks(Child& child, const ClipPtr& story)
{
    const ClipPtr pond = story->child("mainMovieClip");
    const ClipPtr rod = pond->child("fishingRod");
    // Measured before the first cast, as the place the rod must be back at before it is gripped
    // again.
    const Point home = rod->stageBounds().centre();
    child.wait(600ms);
    child.admire("pond");
    for (const ClipPtr& duck : pond->clips("duck")) {
        child.waitFor("the rod to come home", [&] { return staysAt(rod, home); });
        const Point grip = child.press(rod);
        const Point hook = rod->child("hook")->stageBounds().centre();
        // The finger holds the rod, not the hook, so it moves by the distance from hook to duck.
        // With the grip at (100, 100), the hook at (100, 300) and a duck at (400, 350), it goes to
        // (400, 150).
        child.slideTo(grip + (duck->stageBounds().centre() - hook), 400ms);
        // The second duck is the one admired, so the pond must hold at least two.
        if (duck == pond->clips("duck").at(1))
            child.admire("fishing");
        child.lift();
    }
}

void whackMoles(Child& child, const ClipPtr& story)
{
    const std::vector<ClipPtr> holes = story->child("mainMovieClip")->clips("whack");
    child.wait(300ms);
    child.admire("moles");
    const auto upMole = [&]() -> ClipPtr {
        const auto up = std::ranges::find_if(holes, moleIsUp);
        return up == holes.end() ? nullptr : *up;
    };
    // Each whacked mole sinks with the hammer before the child looks for the next.
    const auto confetti = [] { return Child::see("Confity") != nullptr; };
    for (int whacks = 1; !confetti(); ++whacks) {
        // The last whack may end the game with no further mole, so confetti ends this wait too. It
        // is tested again below, before upMole, which gives null when no hole has a mole up.
        child.waitFor("a mole to pop up", [&] { return upMole() != nullptr || confetti(); });
        if (confetti())
            break;
        const ClipPtr mole = upMole();
        child.tap(mole);
        if (whacks == 3)
            child.admire("whack");
        // Without this wait the search could find the same mole again before it has sunk, and
        // whacks would count it twice.
        child.waitFor("the mole to go down", [&] { return !moleIsUp(mole); });
    }
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    child.wait(500ms);
    child.admire("moles-done");
}

void makeCandy(Child& child, const ClipPtr&)
{
    child.wait(600ms);
    child.admire("candy");
    child.tap("obj1");
    // The arrow is waited for before the button is tapped, so the tap does not come while the
    // candy is still being poured.
    child.waitFor("the switch", [] { return Child::see("tapArrow1") != nullptr; });
    child.admire("poured");
    child.tap("button1");
    child.wait(2s);
    child.admire("spinning");
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
}

// Ducks and moles both live in a "mainMovieClip", so those stalls are told apart by "fishingRod"
// and "whack1".
const Player player{
    {"Carnival_Games"}, [](Child& child, const ButtonRecord&) {
        playStory(child,
                  {{"allcoins", sortCoins}, {"machine", makeCandy}, {"fishingRod", fishDucks}, {"whack1", whackMoles}});
    }};

} // namespace

ClipPtr jarLike(const ClipPtr& coin, const Clip& stall)
{
    const Color colour = commonestColour(coin);
    const ClipPtr gold = stall.child("gold"), silver = stall.child("silver");
    // A tie, even one where neither jar shows the colour, goes to silver.
    return shareOfColour(gold, colour) > shareOfColour(silver, colour) ? gold : silver;
}

bool moleIsUp(const ClipPtr& hole)
{
    // Above the rim a hole shows its far side, or the star of a mole that has been hit; a mole that is up fills
    // much of the space there, as high as the hole is wide.
    const double width = hole->localBounds().width;
    // The box stands on the hole's own origin and reaches upwards, where y is negative: for a hole
    // 100 wide it runs from (-50, -100) to (50, 0).
    return coverage(hole, {-width / 2, -width, width, width}) > 0.3;
}

} // namespace pipkinvale
