#include "tests/players/StoryPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int goldFace = 1;

void sortCoins(Child& child, const ClipPtr& story)
{
    const ClipPtr stall = story->child("bg");
    child.waitFor("the coins", [&] { return stall->child("allcoins.coin5")->isShowing(); });
    child.wait(800ms);
    child.admire("coins");
    for (const ClipPtr& coin : stall->child("allcoins")->clips("coin")) {
        child.drag(coin, stall->child(coin->currentFrame() == goldFace ? "gold" : "silver"));
        if (coin->name() == "coin3")
            child.admire("jars");
    }
    child.wait(600ms);
    child.admire("ticket");
}

void fishDucks(Child& child, const ClipPtr& story)
{
    const ClipPtr pond = story->child("mainMovieClip");
    const ClipPtr rod = pond->child("fishingRod");
    child.wait(600ms);
    child.admire("pond");
    for (const ClipPtr& duck : pond->clips("duck")) {
        child.waitFor("the rod to come home", [&] { return rod->currentFrame() == 1; });
        const Point grip = child.press(rod);
        const Point hook = rod->child("hook")->stageBounds().centre();
        child.slideTo(grip + (duck->stageBounds().centre() - hook), 400ms);
        if (duck->name() == "duck2")
            child.admire("fishing");
        child.lift();
    }
    child.waitFor("the sixth duck", [&] { return pond->child("scoreBoard.duckShape6")->currentFrame() == 2; });
}

void whackMoles(Child& child, const ClipPtr& story)
{
    const ClipPtr field = story->child("mainMovieClip");
    child.wait(300ms);
    child.admire("moles");
    const auto upMole = [&]() -> ClipPtr {
        for (const ClipPtr& mole : field->clips("whack"))
            if (const ClipPtr idle = mole->find("idle");
                idle && idle->isPlaying() && idle->currentFrame() > 9 && idle->currentFrame() < 40)
                return mole;
        return nullptr;
    };
    for (int hits = 0; hits < 6; ++hits) {
        child.waitFor("a mole to pop up", [&] { return upMole() != nullptr; });
        child.tap(upMole());
        if (hits == 2)
            child.admire("whack");
    }
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
    child.wait(500ms);
    child.admire("moles-done");
}

void spinCandy(Child& child, const ClipPtr&)
{
    child.wait(600ms);
    child.admire("candy");
    child.tap("obj1");
    child.waitFor("the switch", [] { return Child::see("tapArrow1") != nullptr; });
    child.admire("poured");
    child.tap("button1");
    child.wait(2s);
    child.admire("spinning");
    child.waitFor("confetti", [] { return Child::see("Confity") != nullptr; });
}

const Player player{{"Carnival_Games"}, [](Child& child, const ButtonRecord&) {
                        playStory(child, {{4, sortCoins}, {8, fishDucks}, {12, whackMoles}, {16, spinCandy}});
                    }};

} // namespace
} // namespace pipkinvale
