/*
 * Draws varied numbers and lanes for objects that cross the screen, and brings the first object to
 * the middle, where the hint hand appears.
 */
#include "GamesAS/sorting/popping/Lanes.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::sorting {
namespace {

constexpr Duration riseToMiddle = 2s;
constexpr double handHeight = 0.08;

} // namespace

int drawAnother(Random& random, int previous, int count)
{
    // With a single choice the loop below would never find a different number.
    if (count < 2)
        return 1;
    int drawn = previous;
    while (drawn == previous)
        drawn = random.range(1, count);
    return drawn;
}

double LaneDeck::deal(Random& random)
{
    // The first three deals read the order as declared; shuffling starts with the fourth.
    if (m_next == m_order.size()) {
        random.shuffle(m_order);
        m_next = 0;
    }
    return m_order[m_next++];
}

void bringToMiddle(Scope& scope, const ClipPtr& object, const ClipPtr& hand, Action arrived)
{
    scope.tween(object, riseToMiddle).y(Global::height() / 2).then([object, hand, arrived = std::move(arrived)] {
        arrived();
        showTapHand(hand, *object);
    });
}

void showTapHand(const ClipPtr& hand, const Node& target)
{
    hand->setIgnoresPointer(true);
    hand->raise();
    Utilities::scalingHeight(hand, handHeight);
    Utilities::placeOnStage(hand, target.toStage({}));
    showAndPlay(hand);
}

} // namespace pipkinvale::sorting
