/*
 * Deals out numbers from several groups at random, refusing the group used last for as long as
 * more than one group still counts as live.
 */
#include "GamesAS/adventure/PanelOrder.h"

#include <algorithm>

namespace pipkinvale::adventure {

std::vector<int> drawPanelOrder(std::vector<std::vector<int>> groups, platform::Random& random)
{
    const int groupCount = int(groups.size());
    std::vector<bool> markedEmpty(groups.size(), false);
    int counted = groupCount;
    int previous = -1;
    std::vector<int> order;
    const auto anyLeft = [&] { return std::ranges::any_of(groups, [](const auto& group) { return !group.empty(); }); };
    while (anyLeft()) {
        const int drawn = random.range(0, groupCount - 1);
        if (drawn == previous && counted > 1)
            continue;
        auto& group = groups[std::size_t(drawn)];
        if (!group.empty()) {
            const auto taken = group.begin() + random.range(0, int(group.size()) - 1);
            order.push_back(*taken);
            group.erase(taken);
            previous = drawn;
        } else if (!markedEmpty[std::size_t(drawn)]) {
            markedEmpty[std::size_t(drawn)] = true;
            // An empty group leaves the count only when it is drawn, and only once. With {1, 2, 3}
            // and {4}, after 1, 4, 2 the first group is refused until the second is drawn and the
            // count drops to 1; then 3 may follow 2.
            --counted;
        }
    }
    return order;
}

} // namespace pipkinvale::adventure
