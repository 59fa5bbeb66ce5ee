#include "tests/players/Looks.h"
#include "tests/support/Player.h"

#include <algorithm>
#include <map>

namespace pipkinvale {
namespace {

constexpr int slotCount = 6;
constexpr int columns = 3;
/// How far round its middle a slot or a choice shows the thing in it, in the board's units.
constexpr double itemReach = 80;

ClipPtr slot(int index)
{
    return Child::see("container" + std::to_string(index + 1));
}

std::vector<ClipPtr> choices()
{
    std::vector<ClipPtr> shown;
    for (int number = 1; number <= 3; ++number)
        if (const ClipPtr choice = Child::see("dragObj_" + std::to_string(number)))
            shown.push_back(choice);
    return shown;
}

/// The choices, the likest first to what the slot shows.
std::vector<ClipPtr> choicesLike(const ClipPtr& shown)
{
    std::vector<std::pair<double, ClipPtr>> scored;
    for (const ClipPtr& choice : choices())
        scored.emplace_back(likenessAboutOrigins(shown, choice, itemReach), choice);
    std::ranges::stable_sort(scored, std::greater{}, [](const auto& entry) { return entry.first; });
    std::vector<ClipPtr> ordered;
    for (const auto& entry : scored)
        ordered.push_back(entry.second);
    return ordered;
}

/// How like the likest choice the slot looks: a thing in a slot is one of the choices, a gap shows only a ring.
double likestChoice(int index)
{
    double best = 0;
    for (const ClipPtr& choice : choices())
        best = std::max(best, likenessAboutOrigins(slot(index), choice, itemReach));
    return best;
}

/// The two slots that look least like any choice, once the pattern and its choices have come.
std::vector<int> gaps(Child& child)
{
    child.waitFor("a pattern and its choices", [] {
        for (int index = 0; index < slotCount; ++index)
            if (!slot(index))
                return false;
        return choices().size() == 3 && !Child::see("confety");
    });
    child.waitUntilStill(choices().back());
    child.wait(300ms);
    std::vector<int> slots;
    for (int index = 0; index < slotCount; ++index)
        slots.push_back(index);
    std::ranges::sort(slots, {}, likestChoice);
    slots.resize(2);
    return slots;
}

/// Drags a choice onto the slot until the game takes it: choices take no presses while a filled slot swells.
void carry(Child& child, const ClipPtr& choice, int index, const std::function<bool()>& answered)
{
    for (int tries = 0; tries < 5; ++tries) {
        child.waitFor("the choice", [&] { return choice->isShowing(); });
        child.drag(choice, slot(index));
        if (child.waitUpTo(1500ms, answered))
            return;
    }
    throw Stuck("The game took no drop");
}

/// The child reads the pattern from the other copy of each empty slot's column, and finds the choice that shows the
/// same.
void completePattern(Child& child, bool tryAWrongOne)
{
    const std::vector<int> empty = gaps(child);
    const auto partner = [](int index) { return slot((index + columns) % slotCount); };
    std::map<int, Glance> asGaps;
    for (const int index : empty)
        asGaps.emplace(index, glanceAt(slot(index)));
    const auto filled = [&](int index) { return !looksAsAt(slot(index), asGaps.at(index)); };
    if (tryAWrongOne) {
        const ClipPtr wrong = choicesLike(partner(empty[0])).back();
        if (choicesLike(partner(empty[1])).front() != wrong)
            carry(child, wrong, empty[0], [wrong] { return !Child::see("dragObj") && wrong->isShowing(); });
        if (filled(empty[0]))
            throw Stuck("A choice unlike the rest of its column filled the gap");
    }
    for (std::size_t i = 0; i < empty.size(); ++i) {
        const int index = empty[i];
        carry(child, choicesLike(partner(index)).front(), index, [&, index] { return filled(index); });
        if (i == 0)
            child.admire();
    }
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(600ms);
    child.admire("won");
    child.waitFor("the next round", [] { return !Child::see("confety"); });
}

const Player player{{"PatternSorting"}, [](Child& child, const ButtonRecord&) {
                        completePattern(child, true);
                        completePattern(child, false);
                    }};

} // namespace
} // namespace pipkinvale
