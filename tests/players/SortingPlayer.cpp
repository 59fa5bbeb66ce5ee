#include "tests/players/SortingPlayer.h"

#include "tests/support/Player.h"

#include <algorithm>

namespace pipkinvale {
namespace {

std::vector<ClipPtr> seeTrayObjects()
{
    return Child::seeAll([](const ClipPtr& clip) {
        return clip->parent() && clip->parent()->name() == "mc" && clip->name().starts_with("o");
    });
}

std::vector<ClipPtr> seeBaskets()
{
    return Child::seeAll([](const ClipPtr& clip) { return clip->nameContains("basket"); });
}

const Player baskets{{"SortByCategory_FruitsVeggies", "SortByShape"}, [](Child& child, const ButtonRecord&) {
                         for (int round = 1; round <= 2; ++round)
                             sortBasketRound(child);
                     }};

} // namespace

void watchRoundConfetti(Child& child, const std::string& moment)
{
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(800ms);
    child.admire(moment);
    child.waitFor("the confetti to end", [] { return !Child::see("confety"); });
}

int kindShownBy(const ClipPtr& holder, const std::string& picture)
{
    const ClipPtr shown = holder->find(picture);
    return shown && shown->isVisible() ? shown->currentFrame() : holder->currentFrame();
}

void sortBasketRound(Child& child)
{
    child.waitFor("objects in the tray", [] { return !seeTrayObjects().empty(); });
    // The tray slides in, and the baskets rise.
    child.wait(1200ms);
    child.admire("tray");
    bool admired = false;
    for (std::vector<ClipPtr> objects = seeTrayObjects(); !objects.empty(); objects = seeTrayObjects()) {
        const ClipPtr& object = objects.front();
        const std::vector<ClipPtr> baskets = seeBaskets();
        const auto basket = std::ranges::find_if(baskets, [&](const ClipPtr& basket) {
            return kindShownBy(basket, "pictureShown") == object->currentFrame();
        });
        if (basket == baskets.end())
            throw Stuck("No basket shows the kind of " + object->name());
        const Point grip = child.press(object);
        const Point into = (*basket)->stageBounds().centre();
        child.slideTo(lerp(grip, into, 0.5));
        if (!std::exchange(admired, true))
            child.admire();
        child.slideTo(into);
        child.lift();
        child.waitFor(
            "the object to go into its basket", [&] { return !object->isShowing(); }, 3s);
    }
    watchRoundConfetti(child);
}

} // namespace pipkinvale
