/*
 * Taps floating items for two rounds, each of which lasts until the confetti clip shows. The first
 * round opens with a tap where the hand points, and after that the leftmost item in the middle of
 * the screen is taken each time. A round returns only when its confetti has gone, or the next one
 * would end at once.
 */
#include "shell/shared/Global.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

/// The items that float in the middle of the screen, from left to right.
std::vector<ClipPtr> itemsInSight()
{
    // On a screen 1000 wide, an item's centre must lie between 150 and 850.
    const Rect middle{0.15 * Global::width(), 0, 0.7 * Global::width(), Global::height()};
    auto items = Child::seeAll([&](const ClipPtr& clip) {
        return clip->name().starts_with("star") && clip->find("mc") && middle.contains(clip->stageBounds().centre());
    });
    std::ranges::sort(items, {}, [](const ClipPtr& item) { return item->stageBounds().x; });
    return items;
}

ClipPtr tapHand()
{
    const ClipPtr hand = Child::see("tapHand");
    return hand && hand->isShowing() ? hand : nullptr;
}

void collectRound(Child& child, int round)
{
    if (round == 1) {
        child.waitFor("the hand to point at an item", [] { return tapHand() != nullptr; });
        child.wait(500ms);
        child.admire("hint");
        // The fingertip is where the hand stands.
        child.tapAt(tapHand()->toStage({}));
        child.waitFor(
            "the hand to go", [] { return tapHand() == nullptr; }, 2s);
    }
    for (int taps = 0; !Child::see("confity"); ++taps) {
        // Gives up after 61 taps without confetti, not counting the one at the hand.
        if (taps > 60)
            throw Stuck("The bar never filled");
        child.waitFor("an item to float by", [] { return !itemsInSight().empty(); });
        // Looked up again for each tap, because the items keep moving.
        child.tap(itemsInSight().front());
        child.wait(400ms);
        if (taps == 3 && round == 1)
            child.admire();
    }
    child.wait(500ms);
    child.admire("confetti");
    child.waitFor("the confetti to end", [] { return !Child::see("confity"); });
}

const Player player{{"TravelAndCollect"}, [](Child& child, const ButtonRecord&) {
                        for (int round = 1; round <= 2; ++round)
                            collectRound(child, round);
                    }};

} // namespace
} // namespace pipkinvale
