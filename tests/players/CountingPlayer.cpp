/*
 * Plays counting levels by counting the visible fruits before tapping their table, and holds the
 * game to that count: the number that appears afterwards must be the one the child saw.
 */
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

void countAndFeed(Child& child)
{
    child.waitFor("the hint to feed", [] { return Child::see("dragHand") != nullptr; });
    child.wait(600ms);
    child.admire();
    const ClipPtr table = Child::see("fruittable");
    // Counted before the tap, since the child eats afterwards; four visible fruits make the later
    // wait look for "frm4".
    const auto counted = std::ranges::count_if(table->clips("fruit"), &Node::isVisible);
    child.tapAt(table->stageBounds().centre());
    child.wait(600ms);
    child.admire("eating");

    child.waitFor(
        "the number of fruits", [&] { return Child::see("frm" + std::to_string(counted)) != nullptr; }, 5s);
    child.wait(1s);
    child.admire("number");
    child.waitFor("the level to end", [] { return Child::see("nextBtn") != nullptr; });
}

const Player player{{"DodorIzoRuva"}, [](Child& child, const ButtonRecord&) {
                        for (int level = 1; level <= 3; ++level)
                            countAndFeed(child);
                        watchVictory(child);
                        countAndFeed(child);
                    }};

} // namespace
} // namespace pipkinvale
